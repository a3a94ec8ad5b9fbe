#include "platform/ui/TextLayout.h"
#include "support/ApplicationTest.h"

namespace zephyrant {
namespace {

using TextLayoutTest = ApplicationTest;

/// Runs are parted by ",", lines by "|".
std::string Spell(const TextLayout& layout) {
    std::string spelt;
    for (const TextLayout::Line& line : layout.Lines()) {
        for (const TextLayout::Run& run : line.Runs)
            spelt += (&run == &line.Runs.front() ? "" : ",") + run.Text;
        spelt += "|";
    }
    return spelt;
}

TEST_F(TextLayoutTest, BreaksLinesAndReadsTags) {
    const TextStyle style;
    const float width = Font{style.Face, style.Size}.Width("nnnn nnnn") + 1;
    const std::pair<const char*, const char*> cases[] = {
        {"nnnn nnnn nnnn", "nnnn,nnnn|nnnn|"},
        {"a\n\nb\n\n", "a||b|"},
        {"nnnn nnn<color=red>nn</color>", "nnnn|nnn,nn|"},
        {"ññññññññññ", "ñ,ñ,ñ,ñ,ñ,ñ,ñ,ñ|ñ,ñ|"},
        {"<i> 1<2", "<i>,1,<2|"},
        {"", ""},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(Spell(TextLayout(text, style, width)), expected) << text;

    const auto runs = TextLayout("<color=#ff0000>a<color=#0000ff>b</color>c</color>d", style, 500).Lines()[0].Runs;
    EXPECT_EQ(runs[1].Tagged, Colors::Blue);
    EXPECT_EQ(runs[2].Tagged, Colors::Red);
    EXPECT_FALSE(runs[3].Tagged);
}

TEST_F(TextLayoutTest, TabsGoToAStopOrFlushRight) {
    TextStyle style;
    const float valueWidth = Font{style.Face, style.Size}.Width("12");
    EXPECT_FLOAT_EQ(TextLayout("a:\t12", style, 300).Lines()[0].Runs[1].X, 300 - valueWidth);
    style.TabWidth = 100;
    EXPECT_FLOAT_EQ(TextLayout("a:\t12", style, 300).Lines()[0].Runs[1].X, 100);
}

TEST_F(TextLayoutTest, BestFitShrinksRatherThanBreakAWord) {
    const TextStyle style{.Size = 40};
    const float width = Font{style.Face, 25}.Width("Extraordinary") + 1;
    EXPECT_EQ(TextLayout::BestFit("Extraordinary", style, {width, 500}, 10).FontSize(), 25);
    EXPECT_EQ(TextLayout::BestFit("Ok", style, {width, 500}, 10).FontSize(), 40);
    EXPECT_EQ(TextLayout::BestFit("Extraordinary", style, {5, 5}, 10).FontSize(), 10);
}

} // namespace
} // namespace zephyrant
