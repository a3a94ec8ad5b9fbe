/*
 * Runs the hero, the camera and the level's bounds together in a whole application, frame by
 * frame, with input given through the Input service. Start() builds the level, registers the hero
 * with the LevelManager and has the camera follow him; the tests then hold actions, let time pass
 * and compare positions. Several checks depend on physics steps and frames having different
 * lengths, 0.02 seconds against 1/60, which must show neither in the results nor on screen.
 */
#include "kits/platformer/CameraController.h"
#include "kits/platformer/LevelManager.h"
#include "kits/platformer/PlatformerCharacter.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "support/SceneTest.h"

namespace zephyrant {

namespace {

class PlatformerTest : public SceneTest {
protected:
    /// A level of 80 by 30 units with a floor at height 2, from its left end to x = 60.
    void Start(const std::string& more = "", const std::string& heroAt = "5,2") {
        Load(R"(<Object name="Level"><Shape Box="0,0,80,30"/>
                  <Object name="Floor" layer="Ground"><Shape Box="-5,0,65,2"/><BoxCollider/></Object>
                  <Object name="Camera"><Camera/><CameraController/></Object>
                  <Object name="Hero" layer="Player" position=")" +
             heroAt + R"(">
                    <RigidBody Kind="Kinematic"/><BoxCollider Size="0.7,1.8" Offset="0,0.9"/><PlatformerCharacter/>
                  </Object>)" +
             more + "</Object>");
        // The hero is registered first, and only then is the camera told to follow the player.
        Service<LevelManager>().AddPlayer(Hero());
        At<CameraController>("Level/Camera").FollowPlayer();
    }

    // These look their object up by path at each call, so they stay valid after Restart() and a
    // new Start().
    static PlatformerCharacter& Hero() { return At<PlatformerCharacter>("Level/Hero"); }
    static Vec2 Feet() { return At("Level/Hero").Position(); }
    static Rect View() { return At<Camera>("Level/Camera").View(); }
};

// The collider's top lies at the object's own height: offset -0.2 plus half of 0.4. A rider's feet
// therefore share the lift's y.
std::string Lift(std::string_view layer) {
    return fmt::format(R"(<Object name="Lift" layer="{}" position="20,6"><RigidBody Kind="Kinematic"/>
        <BoxCollider Size="3,0.4" Offset="0,-0.2"/><PathMover Path="6,5; 6,-2" Speed="5" Pause="0.3"/></Object>)",
                       layer);
}

TEST_F(PlatformerTest, TheSameInputGivesTheSameRunAtAnyFrameRate) {
    std::vector<std::vector<Vec2>> runs;
    for (const int rate : {30, 60, 144}) {
        Restart();
        Start(Lift("MovingPlatforms") + R"(<Object name="Ball" position="12,9">
              <RigidBody Velocity="3,0" Bounciness="0.6"/><CircleCollider/></Object>)");
        // The subscription ends with each round of the loop, before the next emplace_back can move
        // the vector that this reference points into.
        auto& run = runs.emplace_back();
        const Subscription recording = App().On(Phase::PhysicsDone).Subscribe([&] {
            // Each physics step adds two entries, the hero and then the ball, so entry 2 * 45 is
            // the hero at step 45.
            run.push_back(Feet());
            run.push_back(At("Level/Ball").Position());
        });
        // The input changes every half second, where a frame ends at each of the rates.
        for (const std::string_view held : {"Right", "Right Jump", "Right", "Right Jump", "Left", "Jump", "Right"}) {
            for (const char* action : {"Left", "Right", "Jump"})
                held.find(action) == held.npos ? Service<Input>().Release(action) : Service<Input>().Hold(action);
            // Half a second is 15, 30 or 72 frames.
            for (int frame = 0; frame < rate / 2; ++frame)
                App().RunFrame(1.0 / rate);
        }
    }
    EXPECT_GT(runs[0][2 * 45].y, 5) << "the first jump, near its top";
    // Exact equality is meant: the runs must agree in the number of steps and in every bit of
    // rounding.
    EXPECT_EQ(runs[0], runs[1]);
    EXPECT_EQ(runs[0], runs[2]);
}

TEST_F(PlatformerTest, RidesAMovingPlatformWithoutSlippingOrLagging) {
    for (const char* layer : {"MovingPlatforms", "MovingOneWayPlatforms"}) {
        Restart();
        // The hero starts 0.1 above the lift and half a unit right of its middle; the 0.2 seconds
        // let him land before measuring.
        Start(Lift(layer), "20.5,6.1");
        RunSeconds(0.2);
        float highest = 0;
        for (int frame = 0; frame < 480; ++frame) {
            RunFrames();
            // Compares the drawn places, so a rider drawn one step behind his platform would fail
            // even if the physics agreed.
            const Vec2 apart = At("Level/Hero").DrawTransform().Origin - At("Level/Lift").DrawTransform().Origin;
            ASSERT_LT(glm::distance(apart, Vec2(0.5, 0)), 0.02) << layer << " in frame " << frame;
            highest = std::max(highest, Feet().y);
        }
        // Path points count from the lift's start: 6 + 5 = 11.
        EXPECT_NEAR(highest, 11, 0.05);
    }
}

TEST_F(PlatformerTest, StaysInsideTheBoundsAndIsReportedBelowThem) {
    Start();
    Service<Input>().Hold("Left");
    RunSeconds(2);
    // The hero is 0.7 wide, so his left side touches the bound at x = 0 when his feet are at 0.35.
    EXPECT_FLOAT_EQ(Feet().x, 0.35f);
    EXPECT_EQ(At("Level/Hero").LocalScale().x, -1);
    EXPECT_NEAR(glm::length(View().Min), 0, 1e-3);

    bool fell = false;
    const Subscription falls = Service<LevelManager>().FellOut.Subscribe([&](auto&) { fell = true; });
    Hero().Condition = CharacterCondition::Dead;
    // x = 70 is beyond the floor's end at 60 but inside the level, so he falls out through the
    // bottom.
    At("Level/Hero").SetPosition({70, 3});
    RunSeconds(3);
    EXPECT_TRUE(fell);
    // "Left" is still held, so an unchanged x shows that a dead hero takes no input.
    EXPECT_EQ(Feet().x, 70);
    // Three seconds of free fall would lead far below this; the fall has to end shortly under the
    // bounds.
    EXPECT_GT(Feet().y, -4);
}

TEST_F(PlatformerTest, TheCameraLeadsEvenlyAndSettlesAfterAShake) {
    Start();
    Service<Input>().Hold("Right");
    RunSeconds(4);
    for (int frame = 0; frame < 60; ++frame) {
        const float before = View().Center().x;
        RunFrames();
        // Each single frame must move the view by the same 7 / 60 units; an uneven frame would be
        // seen as jitter.
        ASSERT_NEAR(View().Center().x - before, 7 * FrameSeconds, 1e-3);
    }
    EXPECT_GT(View().Center().x, Feet().x + 0.5);

    Service<Input>().Release("Right");
    RunSeconds(3);
    // Taken after the view has come to rest, so that any later distance from it is due to the
    // shake alone.
    const Vec2 atRest = View().Center();
    At<CameraController>("Level/Camera").Shake(0.75f, 1.5f, 1);
    RunFrames();
    EXPECT_GT(glm::distance(View().Center(), atRest), 0.1);
    RunSeconds(1.5);
    EXPECT_LT(glm::distance(View().Center(), atRest), 1e-3);
}

} // namespace

} // namespace zephyrant
