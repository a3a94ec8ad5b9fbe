/*
 * Checks Quillon's timed actions, slow motion, delayed scene loads, pause buttons and small
 * helpers. Tests hand in callbacks that count or append to a trace, then run frames and compare.
 * Some actions follow game time and others real time, so the time scale is varied to tell them
 * apart.
 */
#include "engine/host/Quillon.h"

#include "engine/shell/SceneLoader.h"
#include "platform/ui/Button.h"
#include "support/SceneTest.h"

namespace zephyrant {
namespace {

using QuillonTest = SceneTest;
using Action = Quillon::Action;

Routine WaitHalfASecond(Action then) {
    co_await Quillon::WaitFor(0.5f);
    then();
}

TEST_F(QuillonTest, TimedActionsEndOnTheirOwnClocks) {
    struct Case {
        const char* Name;
        std::function<void(Action)> Start;
        bool IsScaled;
    };
    // When compares against 0.499 rather than 0.5, so rounding in the clock cannot move its end
    // past frame 30.
    const std::vector<Case> cases{
        {"For", [](Action end) { Quillon::For(0.5f, {}, end); }, true},
        {"ForRealTime", [](Action end) { Quillon::ForRealTime(0.5f, {}, end); }, false},
        {"WaitFor", [](Action end) { Quillon::DORoutine(WaitHalfASecond(end)); }, false},
        {"After", [](Action end) { Quillon::After(0.5f, end); }, true},
        {"AfterRealTime", [](Action end) { Quillon::AfterRealTime(0.5f, end); }, false},
        {"When",
         [](Action end) { Quillon::When([at = GameClock().Time() + 0.499] { return GameClock().Time() > at; }, end); },
         true}};
    // A cap above the slowest real case: half a second is 30 frames at 60 per second, and 120 at
    // quarter speed. An action that reaches 200 counts as not ending.
    constexpr int Never = 200;
    for (const Case& c : cases)
        for (const auto& [scale, scaledFrames] : {std::pair(1.0f, 30), {0.25f, 120}, {0.0f, Never}}) {
            GameClock().SetTimeScale(scale);
            int ends = 0, frames = 0;
            c.Start([&] { ++ends; });
            for (; frames < Never && ends == 0; ++frames)
                RunFrames();
            EXPECT_EQ(frames, c.IsScaled ? scaledFrames : 30) << c.Name << " at " << scale;
            // An action stopped by time scale 0 is still pending and refers to ends, so it has to
            // go before that variable does.
            Quillon::Clear();
        }
}

TEST_F(QuillonTest, TheFirstStepRunsInsideTheCall) {
    std::string trace;
    Quillon::For(
        0, [&] { trace += "never"; }, [&] { trace += "a"; });
    Quillon::While([] { return false; }, [&] { trace += "never"; }, [&] { trace += "b"; });
    Quillon::For(0.04f, [&] { trace += "f"; });
    EXPECT_EQ(trace, "abf");
    RunSeconds(1);
    // Steps fall at 0, 1/60 and 2/60 of a second; 3/60 is past 0.04.
    EXPECT_EQ(trace, "abfff");

    int steps = 0;
    Quillon::While([&] { return steps < 99; }, [&] { ++steps; });
    RunSeconds(1);
    // One step inside the call and 50 in the second after it, the rate of the 0.02 physics step.
    EXPECT_EQ(steps, 51);
}

TEST_F(QuillonTest, SlowMotionSlowsTimeButNotThePhysicsRate) {
    bool ended = false;
    Quillon::SlowMotion(2, 0, [&] { ended = true; });
    Quillon::SlowMotion(2, 4, [&] { ended = true; });
    RunSeconds(1.9);
    EXPECT_EQ(GameClock().TimeScale(), 0.25f);
    // 1.9 real seconds at 0.02 make 95 steps. Had the step not shrunk with the time scale, 0.475
    // game seconds would give 23.
    EXPECT_EQ(GameClock().PhysicsStepCount(), 95);
    EXPECT_FALSE(ended);
    RunSeconds(0.2);
    EXPECT_TRUE(ended);
    EXPECT_EQ(GameClock().TimeScale(), 1);
    EXPECT_EQ(GameClock().PhysicsStep(), 0.02f);
}

TEST_F(QuillonTest, ADelayedLoadUnpausesClearsTheHostAndKeepsIt) {
    WriteData("scenes/Next.xml", R"(<Scene><Object name="Rival"><Quillon/></Object></Scene>)");
    Load(R"(<Object><Quillon/></Object><Object name="Door"><SceneLoader Scene="Next" Delay="1"/></Object>)");
    int changes = 0;
    const Subscription listening = Quillon::OnSceneChanged().Subscribe([&] { ++changes; });
    Quillon::After(2, [] { FAIL(); });
    Quillon::SlowMotion(9, 4, [] { FAIL(); });
    GameClock().SetTimeScale(0);
    At<SceneLoader>("Door").Load();
    EXPECT_EQ(GameClock().TimeScale(), 1);
    RunSeconds(0.9);
    EXPECT_EQ(changes, 0);
    // Runs past the 2 and 9 seconds of the pending actions, whose FAIL would show that the load
    // had not dropped them.
    RunSeconds(10);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(GameClock().TimeScale(), 1);
    EXPECT_TRUE(Service<World>().IsLoaded("Next"));
    EXPECT_FALSE(Service<World>().Find("Rival"));
    EXPECT_EQ(Quillon::Instance().Object().Name(), "<---[Quillon Engine] version 1.2.0---> (Singleton)");
}

TEST_F(QuillonTest, PauseButtonsStopTime) {
    Load(R"(<Object name="Toggle"><Button/></Object><Object name="Pause"><Button/></Object>
            <Object name="Resume"><Button/></Object>)");
    std::string trace;
    const Action in = [&] { trace += "i"; }, out = [&] { trace += "o"; };
    Quillon::AddPauseListener(At<Button>("Toggle"), in, out);
    Quillon::AddPauseListener(At<Button>("Pause"), At<Button>("Resume"), in, out);
    for (const auto& [button, paused] :
         {std::pair("Toggle", true), {"Toggle", false}, {"Pause", true}, {"Resume", false}}) {
        At<Button>(button).Activate();
        EXPECT_EQ(Quillon::IsPaused(), paused);
        EXPECT_EQ(GameClock().TimeScale(), paused ? 0 : 1);
        EXPECT_EQ(At("Pause").IsActive(), std::string_view(button) != "Pause");
    }
    EXPECT_EQ(trace, "ioio");
    GameClock().SetTimeScale(0);
    EXPECT_TRUE(Quillon::IsOnPause());
}

TEST_F(QuillonTest, RandomNumbersAvoidWhatIsProhibited) {
    // 0 stands for no possible draw: the range is used up or, as with 5 to 3, reversed.
    EXPECT_EQ(Quillon::RandomNumberLessValue(3, 3, 3), 0);
    EXPECT_EQ(Quillon::RandomNumberLessValue(3, 3, 4), 3);
    EXPECT_EQ(Quillon::RandomNumberLessValue(5, 3, 4), 0);
    EXPECT_EQ(Quillon::RandomNumberLessValues(1, 3, std::array{1, 2, 3}), 0);
    std::set<int> drawn;
    // Both ends can be drawn, and with three results left, 100 draws practically ensure that each
    // turns up.
    for (int draw = 0; draw < 100; ++draw)
        drawn.insert(Quillon::RandomNumberLessValues(-1, 3, std::array{0, 2}));
    EXPECT_THAT(drawn, testing::ElementsAre(-1, 1, 3));
}

TEST_F(QuillonTest, ReadsHexadecimalColours) {
    // The colour is read as three pairs, in which a blank may replace a digit, and a trailing
    // alpha is ignored. Text that is too short or has a sign or a bad digit gives black.
    const std::vector<std::pair<const char*, std::uint32_t>> cases{{"#FF8000", 0xff8000}, {"ff8000AA", 0xff8000},
                                                                   {" 1a 0F", 0x010a0f},  {"12345", 0},
                                                                   {"12345g", 0},         {"-10000", 0}};
    for (const auto& [text, rgb] : cases)
        EXPECT_EQ(Quillon::HexToColor(text), Color::FromRgb(rgb)) << text;
}

} // namespace
} // namespace zephyrant
