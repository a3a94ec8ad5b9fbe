/*
 * Reads the on-screen meter through the Text objects it keeps under its own object, one for each
 * corner or edge, and through result strings such as FPSresult. Start loads the meter inside a
 * canvas, and the tests then step frames of a known length, so the rates and times shown can be
 * worked out exactly. Sizes and positions are in canvas units and are multiplied by PixelsPerUnit
 * to compare them in pixels.
 */
#include "services/diagnostics/MainMeter.h"

#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "support/SceneTest.h"

namespace zephyrant {
namespace {

using testing::ContainsRegex;
using testing::HasSubstr;
using testing::StartsWith;

class MainMeterTest : public SceneTest {
protected:
    MainMeter& Start(const std::string& meter = "<MainMeter/>") {
        Load(R"(<Object name="Meter"><Canvas/>)" + meter + "</Object>");
        return At<MainMeter>("Meter");
    }

    static std::string Label(const std::string& name) { return At<Text>("Meter/" + name).Value; }
};

TEST_F(MainMeterTest, ShowsTheFrameRateInTheColourOfItsCondition) {
    MainMeter& meter = Start();
    EXPECT_THAT(meter.FPSresult, StartsWith("<color=#ee0000ff>MS: 0.0"));
    RunSeconds(1);
    // A frame of 1/60 second is 16.67 ms, shown with one decimal as the current value and rounded
    // to 17 in the range.
    EXPECT_EQ(Label("UpperRight"), "<color=#00ee00ff>MS: 16.7 [17..17]\nFPS: 60.0 [60..60]</color>");

    meter.Frames.ShowMS = false;
    const auto runAt30 = [this](int frames) {
        while (frames-- > 0)
            App().RunFrame(1.0 / 30);
    };
    runAt30(30);
    // After one second at 30 the range still holds the earlier 60. Another 45 frames later it has
    // dropped out, so the range covers recent frames, not the whole run.
    EXPECT_EQ(Label("UpperRight"), "<color=#eeee00ff>FPS: 30.0 [30..60]</color>");
    runAt30(45);
    EXPECT_THAT(Label("UpperRight"), HasSubstr("[30..30]"));
}

TEST_F(MainMeterTest, ReportsThisProcessAndItsScreen) {
    Service<Screen>().SetSize(1920, 1080);
    Start(R"(<MainMeter TargetCorner="BottomLeft" LabelOffsetX="10"><Level Anchor="BottomLeft"/></MainMeter>)");
    // 61.5 seconds show as 00:01:01, since the fraction is cut off.
    RunSeconds(61.5);
    EXPECT_THAT(Label("LowerLeft"), ContainsRegex("Level: Test\nTime: 00:01:01</color>\n.*window: 1920x1080"));
    EXPECT_THAT(Label("LowerRight"), ContainsRegex(R"(MEM \[alloc\]: [1-9][0-9]*\.[0-9][0-9] mb)"));
    EXPECT_THAT(Label("UpperLeft"), ContainsRegex(R"(cores: [1-9].*RAM: [1-9])"));

    const float pixelsPerUnit = Canvas::ScreenPlace().PixelsPerUnit();
    EXPECT_FLOAT_EQ(At<Text>("Meter/LowerLeft").Size * pixelsPerUnit, 23);
    EXPECT_FLOAT_EQ(At("Meter/LowerLeft").LocalPosition().x * pixelsPerUnit, 197);
}

TEST_F(MainMeterTest, WithoutTheResolutionLineTheLabelsStillFollowTheScreen) {
    Service<Screen>().SetSize(1920, 1080);
    Start(R"(<MainMeter LabelOffsetX="10"><Display ShowSR="false"/></MainMeter>)");
    RunFrames();
    EXPECT_THAT(Label("UpperRight"), HasSubstr("FPS: "));
    const float pixelsPerUnit = Canvas::ScreenPlace().PixelsPerUnit();
    EXPECT_FLOAT_EQ(At<Text>("Meter/UpperRight").Size * pixelsPerUnit, 23);
    EXPECT_FLOAT_EQ(At("Meter/UpperLeft").LocalPosition().x * pixelsPerUnit, 197);
}

TEST_F(MainMeterTest, ModesDecideWhatIsMeasuredAndShown) {
    MainMeter& meter = Start(R"(<MainMeter MeterMode="Background"/>)");
    RunSeconds(1);
    // In the background the rate is still measured, but its label stays empty.
    EXPECT_THAT(meter.FPSresult, HasSubstr("FPS: 60.0"));
    EXPECT_EQ(Label("UpperRight"), "");

    meter.MeterMode = MeterModes::Disable;
    RunSeconds(5);
    EXPECT_EQ(meter.FPSresult, "");

    meter.MeterMode = MeterModes::Enable;
    At("Meter").SetActive(false);
    At("Meter").SetActive(true);
    RunSeconds(0.5);
    // One second in the background and half a second now make 1.5, shown as 1. The five disabled
    // seconds do not count; with them it would show 6.
    EXPECT_THAT(Label("UpperCenter"), HasSubstr("Time: 00:00:01"));
    meter.Level.Enabled = false;
    // No frame runs in between: clearing Enabled must empty the label and the result at once.
    EXPECT_EQ(Label("UpperCenter") + meter.LEVresult, "");
}

TEST_F(MainMeterTest, ASecondMeterSwitchesItselfOff) {
    Start();
    Load(R"(<Object name="Second"><Canvas/><MainMeter/></Object>)", "Other");
    // Taking the error also marks it as expected; left in place it would fail the test.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("There are 2 main meters")));
    EXPECT_FALSE(At<MainMeter>("Second").IsEnabled());
    EXPECT_THAT(At<Text>("Second/MiddleCenter").Value, HasSubstr("incorrectly placed"));
}

} // namespace
} // namespace zephyrant
