/*
 * Loads small scenes of decorative components, moves the clock, the hero or the input, and checks
 * what the scenery did. Setting the time scale to 0 separates what follows game time, such as a
 * camera shake, from what runs on through a pause.
 */
#include "level/Scenery.h"

#include "level/EventSources.h"
#include "platform/animation/Animator.h"
#include "platform/input/Input.h"
#include "support/SceneTest.h"

namespace zephyrant {

namespace {

using LevelSceneryTest = SceneTest;

TEST_F(LevelSceneryTest, ATimerRunsThroughAPauseAndInFullEachTime) {
    Load(R"(<Object name="Sign"><DisableByTimer SecondsToDisable="2"/></Object>)");
    GameClock().SetTimeScale(0);
    for (int showing = 0; showing < 2; ++showing) {
        At("Sign").SetActive(true);
        // The second showing has to last the full 2 s as well, not what the first one left over.
        RunSeconds(1.9);
        EXPECT_TRUE(At("Sign").IsActive());
        RunSeconds(0.2);
        EXPECT_FALSE(At("Sign").IsActive());
    }
}

TEST_F(LevelSceneryTest, AnIdleAnimationWaitsForWholeSeconds) {
    WriteData("animations/Bird.xml",
              R"(<Animator><State name="Sit" loop="true"/><State name="Idle" length="0.1"/></Animator>)");
    Load(
        R"(<Object name="Bird"><Animator Controller="Bird"/><BackgroundIdleAnimation MinDelay="3" MaxDelay="3"/></Object>)");
    for (const double expected : {7, 11}) {
        ASSERT_TRUE(RunUntil([] { return At<Animator>("Bird").IsPlaying("Idle"); }));
        EXPECT_NEAR(GameClock().Time(), expected, 0.1);
        // Idle lasts 0.1 s, so after this wait RunUntil can only stop at a new play, not at the
        // one just seen.
        RunSeconds(0.5);
    }
}

TEST_F(LevelSceneryTest, FollowersKeepToTheHero) {
    Load(
        R"(<Object name="Hero" tag="Player"><Object name="Lamp" position="1,2" rotation="30"><RotationHold/></Object></Object>
            <Object name="Aura"><FX_Track_Player/></Object>)");
    At("Hero").SetPosition({10, 0});
    At("Hero").SetLocalScale({-1, 1});
    At("Hero").SetRotation(45);
    RunFrames();
    // The hero's mirroring turns the lamp's offset (1, 2) into (-1, 2), but his 45 degrees must
    // not swing it round: 10 - 1 = 9, and the height stays 2.
    EXPECT_LT(glm::distance(At("Hero/Lamp").Position(), Vec2(9, 2)), 1e-4);
    EXPECT_NEAR(At("Hero/Lamp").Rotation(), 30, 1e-4);
    EXPECT_EQ(At("Aura").Position(), Vec2(10, 0));
}

TEST_F(LevelSceneryTest, WanderingKeepsToItsHeightAndAShakeStaysWhereItEnds) {
    Load(R"(<Object name="Moth"><RigidBody Kind="Kinematic"/><RigidWonder/></Object>
            <Object name="Camera" tag="MainCamera"><Camera/><CameraManager/></Object>)");
    auto& manager = At<CameraManager>("Camera");
    manager.StartRoutine(manager.ShakeCamera(0.2f));
    GameClock().SetTimeScale(0);
    const Vec2 pausedAt = At("Camera").Position();
    RunSeconds(1);
    EXPECT_EQ(At("Camera").Position(), pausedAt);
    GameClock().SetTimeScale(1);
    // The shake has 0.2 s of game time to run, none of which the pause used up, so 0.3 s is enough
    // to finish it. The camera is then expected to rest off its starting point.
    RunSeconds(0.3);
    const Vec2 shakenTo = At("Camera").Position();
    RunSeconds(1);
    EXPECT_NE(shakenTo, pausedAt);
    EXPECT_EQ(At("Camera").Position(), shakenTo);
    EXPECT_NE(At("Moth").Position().x, 0);
    EXPECT_EQ(At("Moth").Position().y, 0);
}

TEST_F(LevelSceneryTest, AnyButtonFiresANumberedEvent) {
    // A KeyboardAction without a Key answers to any button. Events count from 0, so 2 and -1 name
    // none of the two; they come first to show that the call after them still runs and switches
    // off B.
    Load(R"xml(<Object name="Wiring"><KeyboardAction Action="InvokeEvent(2); InvokeEvent(-1); InvokeEvent(1)"/>
                 <KeyboardAction Key="F" Action="InvokeEvent(0)"/>
                 <EventExecuter><Event Do="A:SetActive(false)"/><Event Do="B:SetActive(false)"/></EventExecuter>
                 <Object name="A"/><Object name="B"/></Object>)xml");
    RunFrames(2);
    EXPECT_TRUE(At("Wiring/B").IsActive());
    Service<Input>().Press("Jump");
    RunFrames();
    EXPECT_TRUE(At("Wiring/A").IsActive());
    EXPECT_FALSE(At("Wiring/B").IsActive());
}

} // namespace

} // namespace zephyrant
