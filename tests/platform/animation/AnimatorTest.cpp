/*
 * Writes small controllers as XML, plays them on one rig and checks the pose, the events and the
 * current state after a set number of frames. The rig's rest pose is deliberately uneven, since
 * tracks add to it or multiply it and give it back when their state ends. Events call Emit on the
 * rig's particle system, so the particle count tells which of them ran and how often. Curves and
 * the video player are tested beside the animator.
 */
#include "platform/animation/Animator.h"

#include "platform/animation/Curve.h"
#include "platform/animation/VideoPlayer.h"
#include "platform/base/DataNode.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "support/Drawing.h"
#include "support/SceneTest.h"

namespace zephyrant {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class AnimatorTest : public SceneTest {
protected:
    Animator& Rig(const std::string& controller) {
        // A new file name for each call keeps a controller written earlier in the same test from
        // being met again.
        const std::string name = fmt::format("Rig{}", ++rigs_);
        // No fade by default, so a pose is exact on the frame after a change; a state may still
        // set its own.
        WriteData("animations/" + name + ".xml", R"(<Animator fade="0">)" + controller + "</Animator>");
        // Lifetime 99 outlasts every test, so no particle counted as an event dies before the
        // count.
        Load(fmt::format(R"(<Object name="Rig"><Animator Controller="{}"/><ParticleSystem Lifetime="99"/>
              <Object name="Body" position="1,2" scale="2">
                <Object name="Arm" rotation="10"><SpriteRenderer Sprite="Test/Shapes/White"/></Object>
                <Object name="Blade" active="false"/>
              </Object></Object>)",
                         name));
        return At<Animator>("Rig");
    }

    static float ArmAngle() { return At("Rig/Body/Arm").LocalRotation(); }
    static std::size_t EventCount() { return At<ParticleSystem>("Rig").ParticleCount(); }

private:
    int rigs_ = 0;
};

TEST(CurveTest, PassesThroughItsKeysWithoutOvershooting) {
    // The steep rise up to 1.1 followed by a flat stretch is where a smooth curve would swing
    // above 11 and come back. The loop would catch that as a falling step.
    const Curve curve = Curve::Parse("0:0 1:10 1.1:11 3:11");
    EXPECT_EQ(curve.Evaluate(-1), 0);
    EXPECT_EQ(curve.Evaluate(1), 10);
    EXPECT_EQ(curve.Evaluate(9), 11);
    for (int step = 0; step < 300; ++step) {
        const float time = static_cast<float>(step) / 100;
        ASSERT_LE(curve.Evaluate(time), curve.Evaluate(time + 0.01f) + 1e-5f) << time;
    }
    EXPECT_THROW(Curve::Parse("1:0 0:1"), std::invalid_argument);
}

TEST_F(AnimatorTest, TracksWorkOnTheRestPoseAndGiveItBack) {
    Animator& animator = Rig(R"(<State name="Idle"/>
        <State name="Wave" length="1">
          <Track path="Body" y="0 1" scaleX="1 3" ease="Linear"/>
          <Track path="Arm" rotation="0:0 50%:90" color="#000000 #ff0000" SpriteRenderer.Flash="0.25"
                 sprite="Test/Shapes/Panel Test/Shapes/Tree Test/Shapes/Panel"/>
        </State>)");
    const auto& arm = At<SpriteRenderer>("Rig/Body/Arm");
    animator.Play("Wave");
    // 30 frames are half a second, the middle of Wave. On the rest pose that gives a height of 2 +
    // 0.5, a width of 2 * 2 and an angle of 10 + 90; the second of the three sprites is showing.
    RunFrames(30);
    EXPECT_NEAR(At("Rig/Body").LocalPosition().y, 2.5f, 1e-3f);
    EXPECT_NEAR(At("Rig/Body").LocalScale().x, 4, 1e-3f);
    EXPECT_NEAR(ArmAngle(), 100, 0.01f);
    EXPECT_THAT(arm.Color, LooksLike(Color{0.5f, 0, 0}));
    EXPECT_EQ(arm.Sprite.Id(), "Tree");
    EXPECT_EQ(arm.Flash, 0.25f);

    RunFrames(33);
    EXPECT_TRUE(animator.IsPlaying("Idle"));
    EXPECT_EQ(At("Rig/Body").LocalPosition(), Vec2(1, 2));
    EXPECT_EQ(arm.Color, Colors::White);
    EXPECT_EQ(arm.Sprite.Id(), "White");

    // Idle has no track for the arm, so an angle set from outside has to survive the next frame.
    At("Rig/Body/Arm").SetLocalRotation(-5);
    RunFrames();
    EXPECT_EQ(ArmAngle(), -5);
}

TEST_F(AnimatorTest, ParametersChooseStates) {
    Animator& animator = Rig(R"(<Float name="Speed"/><Float name="Weapon"/><Bool name="Dead"/><Trigger name="Hurt"/>
        <Go to="Die" when="Dead"/>
        <State name="Idle" loop="true"><Go to="Run" when="Speed > 0.1; !Dead"/><Go to="Flinch" when="Hurt"/></State>
        <State name="Run" if="Weapon = 1" loop="true"><Track path="Arm" rotation="1"/></State>
        <State name="Run" loop="true"><Track path="Arm" rotation="2"/><Go to="Idle" when="0.1 >= Speed"/></State>
        <State name="Flinch" length="0.1"/>
        <State name="Die" length="0.1" next=""><Track path="Arm" rotation="0 80"/></State>)");
    animator.SetTrigger("Hurt");
    RunFrames();
    EXPECT_TRUE(animator.IsPlaying("Flinch"));
    // Flinch is over after 0.1 s. A trigger that stayed set would send Idle straight back to it.
    RunSeconds(0.15);
    EXPECT_TRUE(animator.IsPlaying("Idle"));

    animator.SetFloat("Speed", 1);
    RunFrames();
    // Of the two states named Run, the first whose condition holds is taken. Weapon is 0, so the
    // second adds 2 to the rest angle of 10; setting it to 1 switches to the first while running.
    EXPECT_EQ(ArmAngle(), 12);
    animator.SetFloat("Weapon", 1);
    RunFrames();
    EXPECT_EQ(ArmAngle(), 11);

    animator.SetBool("Dead", true);
    // The empty next keeps Die on its last pose, 10 + 80. Dead stays true all the while, so its
    // transition must not start Die over, or the arm would never get up to 90.
    RunSeconds(1);
    EXPECT_EQ(ArmAngle(), 90);
}

TEST_F(AnimatorTest, AnUpperLayerFadesOverTheLowerOne) {
    Animator& animator = Rig(R"(
        <Layer><State name="Run" loop="true"><Track path="Arm" rotation="20"/><Track path="Body" x="5"/></State></Layer>
        <Layer><State name="Rest"/><State name="Aim" fade="0.5"><Track path="Arm" rotation="80"/></State></Layer>)");
    RunFrames();
    animator.Play("Aim");
    // 15 frames are 0.25 s, half of Aim's fade. The arm is midway between 30 from the lower layer
    // and 90 from Aim, while the body, which Aim has no track for, keeps all of Run's 1 + 5.
    RunFrames(15);
    EXPECT_NEAR(ArmAngle(), 60, 0.01f);
    EXPECT_EQ(At("Rig/Body").LocalPosition().x, 6);
    // Aim has ended by now and Rest moves nothing, so the lower layer shows through again.
    RunFrames(50);
    EXPECT_EQ(ArmAngle(), 30);
}

TEST_F(AnimatorTest, NoEventOrHitWindowIsMissedAtAnySpeed) {
    Animator& animator = Rig(R"xml(<Float name="Rate"/><State name="Idle"/>
        <State name="Attack" length="0.4" speed="Rate">
          <Track path="Blade" active="0:0 0.2:1 0.22:0"/>
          <Event time="0" call="Emit(1)"/><Event time="0.4" call="Emit(10)"/>
        </State>
        <State name="Spin" length="0.25" loop="true"><Event time="0" call="Emit(1)"/></State>)xml");
    // At rate 1 the blade's window of 0.02 s is barely longer than a frame; at 100 the whole
    // attack fits into a quarter of one. The blade must still be seen active, and then inactive.
    for (const float rate : {0.5f, 1.0f, 7.0f, 100.0f}) {
        At<ParticleSystem>("Rig").Clear();
        animator.SetFloat("Rate", rate);
        animator.Play("Attack");
        EXPECT_TRUE(RunUntil([] { return At("Rig/Body/Blade").IsActive(); }, 1)) << rate;
        RunSeconds(1);
        EXPECT_FALSE(At("Rig/Body/Blade").IsActive());
        // Emit(1) at the start and Emit(10) at the end make 11 only if each ran exactly once.
        EXPECT_EQ(EventCount(), 11) << rate;
    }
    animator.Play("Spin");
    // The loop starts at 0, 0.25 and so on up to 2.0, nine times in 2.1 s, on top of the 11
    // particles left from the last attack.
    RunSeconds(2.1);
    EXPECT_EQ(EventCount(), 11 + 9);
}

TEST_F(AnimatorTest, AnEventMayPutTheRigAwayAndItComesBackAtRest) {
    Animator& animator = Rig(R"xml(<State name="Idle"/><State name="Burst" next="">
        <Track path="Arm" rotation="45" alpha="0"/><Track path="Blade" active="1"/>
        <Event time="0.1" call="SetActive(false); Emit(1)"/></State>)xml");
    animator.Play("Burst");
    // The event switches the rig off in the middle of its own update. Coming back, the rig must be
    // in its first state with angle, alpha and blade at rest, and without a particle.
    RunSeconds(0.2);
    At("Rig").SetActive(true);
    EXPECT_TRUE(animator.IsPlaying("Idle"));
    EXPECT_EQ(ArmAngle(), 10);
    EXPECT_EQ(At<SpriteRenderer>("Rig/Body/Arm").Color.A, 1);
    EXPECT_FALSE(At("Rig/Body/Blade").IsActive());
    EXPECT_EQ(EventCount(), 0);
}

TEST_F(AnimatorTest, RefusesFaultyControllersByFileAndLine) {
    for (const char* state :
         {R"(<Go to="Nowhere"/>)", R"(<Go to="Idle" when="Unknown"/>)", R"(<Track spin="1"/>)",
          R"(<Track x="1:0 0:1"/>)", R"(<Event time="2" call="Play"/>)", R"(<Track scale="1e6"/>)",
          R"(<Track x="nan"/>)", R"(<Track alpha="2"/>)", R"(<Track rotation="1e5"/>)", R"(<Track x="1e6:0"/>)",
          R"(<Event time="inf" call="Play"/>)", R"(<Track path="Arm" SpriteRenderer.Flash="0 1e6"/>)"})
        EXPECT_THAT([&] { Rig(fmt::format("\n<State name='Idle'>{}</State>", state)); },
                    testing::ThrowsMessage<DataError>(HasSubstr(".xml:2")))
            << state;

    // What a controller animates is found with the scene, which it refuses.
    EXPECT_THAT([&] { Rig(R"(<State name="Idle"><Track path="Tail" x="1"/></State>)"); },
                testing::ThrowsMessage<DataError>(HasSubstr("has no \"Tail\"")));
}

TEST_F(AnimatorTest, AVideoShowsItsShotsAndEndsOnce) {
    Load(R"(<Object name="Video"><Camera/><VideoPlayer FadeSeconds="0.1">
        <Shot Picture="Test/Shapes/White" Seconds="1" Caption="One"/>
        <Shot Picture="Test/Shapes/Quarters" Seconds="1" Caption="Two"/></VideoPlayer></Object>)");
    auto& video = At<VideoPlayer>("Video");
    std::vector<std::string> heard;
    video.Keep(video.Captioned.Subscribe([&](const std::string& caption) { heard.push_back(caption); }));
    video.Keep(video.Finished.Subscribe([&] { heard.emplace_back("End"); }));
    RunSeconds(1.5);
    EXPECT_THAT(DrawFrame().At(5, 715), LooksLike(Colors::Red));
    RunSeconds(1);
    // Both shots are over after 2.5 s, so End has been heard already and skipping must not repeat
    // it.
    video.Skip();
    EXPECT_THAT(heard, ElementsAre("One", "Two", "End"));

    // Enabling the video anew lets it end once more, which adds one entry to the three.
    video.SetEnabled(false);
    video.SetEnabled(true);
    video.Skip();
    EXPECT_EQ(heard.size(), 4);
}

} // namespace
} // namespace zephyrant
