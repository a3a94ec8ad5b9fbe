/*
 * Runs tweens made by Quillon::To and watches the value they set and the callbacks they raise. The
 * fixture writes both into Value and Notes, so a test can tell a tween that never started from one
 * that was cut short or ran to its end. Ended tweens may be handed out again, so an old pointer
 * can refer to a tween that is in use once more.
 */
#include "engine/host/Quillon.h"
#include "support/SceneTest.h"

namespace zephyrant {
namespace {

using testing::ElementsAre;

class InterpolationTest : public SceneTest {
protected:
    std::shared_ptr<Interpolation<float>> Tween(float duration) {
        // With 60 units and a duration of one second, Value equals the number of frames run, since
        // a test frame lasts a sixtieth of a second.
        auto tween = Quillon::To(0.0f, 60.0f, duration, [this](float value) { Value = value; });
        tween->StartCallback = Note("start");
        tween->TerminateCallback = Note("terminate");
        tween->OnComplete(Note("complete"));
        return tween;
    }

    Interpolable::Callback Note(const char* what) {
        return [this, what](Interpolable&) { Notes.emplace_back(what); };
    }

    float Value = -1;
    std::vector<std::string> Notes;
};

TEST_F(InterpolationTest, OneOfNoLengthNeverSetsButStillNotifies) {
    Tween(0)->Start();
    RunFrames(3);
    // Value still has its initial -1, so the setter was never called, not even with the end value.
    EXPECT_EQ(Value, -1);
    EXPECT_THAT(Notes, ElementsAre("start", "complete", "terminate"));
}

TEST_F(InterpolationTest, AdvancesByItsOwnTime) {
    struct Case {
        float GameScale, OwnScale;
        bool DisableOnPause;
        float After20Frames;
    };
    // A game scale of 0 stops the tween only when DisableOnPause is set; otherwise it runs at full
    // speed, 20 units in 20 frames. A scale of 0.25 still slows it to 5 in either case.
    for (const Case& c :
         {Case{1, 1, true, 20}, {0.25f, 1, false, 5}, {0, 1, true, 0}, {0, 1, false, 20}, {1, 2, true, 40}}) {
        GameClock().SetTimeScale(c.GameScale);
        const auto tween = Tween(1);
        tween->TimeScale = c.OwnScale;
        tween->SetDisableOnPause(c.DisableOnPause).Start();
        RunFrames(20);
        EXPECT_NEAR(Value, c.After20Frames, 0.01f) << c.GameScale << " " << c.OwnScale;
        // Ending the tween keeps it from writing Value during the next case.
        tween->Terminate();
    }
}

TEST_F(InterpolationTest, WaitsRepeatsAndReverses) {
    Tween(0.5f)
        ->SetDelay(1)
        .SetRepeat(1)
        .SetRepeatInterval(1)
        .SetLoop(LoopTypes::Reverse)
        .SetEase(EaseTypes::QuadIn)
        .Start();
    RunSeconds(0.9);
    // Even the start callback waits for the delay to pass.
    EXPECT_TRUE(Notes.empty());
    RunFrames(20);
    // Half of the run has passed, and QuadIn gives 0.5 squared, a quarter of 60.
    EXPECT_NEAR(Value, 15, 0.01f);
    RunSeconds(1);
    // The value rests at the end during the interval before the repeat, which then runs back to 0.
    // Complete is noted for each run, start and terminate only once.
    EXPECT_EQ(Value, 60);
    RunSeconds(3);
    EXPECT_EQ(Value, 0);
    EXPECT_THAT(Notes, ElementsAre("start", "complete", "complete", "terminate"));
}

TEST_F(InterpolationTest, StandsStillWhileItsObjectIsHiddenAndEndsWithIt) {
    Load(R"(<Object name="Panel"><Object name="Icon"/></Object>)");
    const auto tween = Tween(1);
    tween->SetSceneObject(At("Panel/Icon")).SetRepeat(Interpolable::ForEver).Start();
    RunFrames(10);
    // Hiding the parent is enough to stop a tween bound to the child.
    At("Panel").SetActive(false);
    RunSeconds(5);
    EXPECT_NEAR(Value, 10, 0.01f);
    EXPECT_FALSE(tween->IsPlaying());
    At("Panel").Destroy();
    RunFrames(2);
    // Destroying the object ends the tween without a complete callback, although it was set to
    // repeat for ever.
    EXPECT_THAT(Notes, ElementsAre("start", "terminate"));
}

TEST_F(InterpolationTest, IsReusedAfterItsEndAndThenDrivenOnlyOnce) {
    const auto first = Tween(1);
    first->Start();
    RunFrames(5);
    first->Terminate();
    const auto second = Tween(1);
    // The terminated tween is handed out again, so both names point to one object. It has now been
    // started twice but must still advance once a frame, giving 10 updates in 10 frames.
    EXPECT_EQ(second, first);
    int updates = 0;
    second->UpdateCallback = [&](Interpolable&) { ++updates; };
    second->SetCached().Start();
    RunFrames(10);
    EXPECT_EQ(updates, 10);
    second->Terminate();
    // After SetCached the object is not handed out again when it ends.
    EXPECT_NE(Tween(1), second);
}

TEST_F(InterpolationTest, RefusesWhatItCannotEase) {
    EXPECT_THAT([] { Quillon::To(0.0, 1.0, 1, {}); },
                testing::ThrowsMessage<std::invalid_argument>("double type cannot be interpolated by QuillonEngine !"));
    // A custom ease without a curve keeps the tween from starting, so no callback is raised.
    Tween(1)->SetEase(EaseTypes::Custom).Start();
    RunSeconds(2);
    EXPECT_TRUE(Notes.empty());
}

TEST_F(InterpolationTest, InTheEditorItRunsOnTheEditorsClock) {
    Options.IsEditor = true;
    Restart();
    const auto tween = Tween(1);
    tween->SetDelay(1).Start();
    // Game frames do not move it here; only updates of the editor do.
    RunSeconds(3);
    EXPECT_EQ(Value, -1);
    for (int update = 0; update < 5; ++update)
        Service<Editor>().Update(0.25f);
    // Five updates make 1.25 seconds, of which 1 is delay. The remaining quarter of a second gives
    // 15.
    EXPECT_EQ(Value, 15);
    for (int update = 0; update < 5; ++update)
        Service<Editor>().Update(0.25f);
    EXPECT_THAT(Notes, ElementsAre("start", "complete", "terminate"));
    EXPECT_TRUE(tween->IsCached());
    EXPECT_TRUE(Quillon::IsMissingInScene());
}

} // namespace
} // namespace zephyrant
