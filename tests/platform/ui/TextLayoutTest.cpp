/*
 * Checks how text is cut into lines and runs, placed at tabs, shrunk to fit a box and balanced
 * over its lines. Expected widths are measured with the same Font the layout uses, so the tests do
 * not depend on the metrics of a particular face. Spell turns a layout into one string, which lets
 * a table hold whole layouts.
 */
#include "platform/ui/TextLayout.h"
#include "support/ApplicationTest.h"

namespace zephyrant {
namespace {

using TextLayoutTest = ApplicationTest;

/// Runs are parted by ",", lines by "|".
std::string Spell(const TextLayout& layout) {
    std::string spelt;
    for (const TextLayout::Line& line : layout.Lines()) {
        // Comparing addresses finds the first run even when two runs hold the same text.
        for (const TextLayout::Run& run : line.Runs)
            spelt += (&run == &line.Runs.front() ? "" : ",") + run.Text;
        spelt += "|";
    }
    return spelt;
}

TEST_F(TextLayoutTest, BreaksLinesAndReadsTags) {
    const TextStyle style;
    // Room for two words of four letters, with one unit to spare against rounding.
    const float width = Font{style.Face, style.Size}.Width("nnnn nnnn") + 1;
    // A break swallows the space, and empty lines at the end are dropped. A word split by a tag
    // still moves as one: "nnn" would fit on the first line, but "nnn" and "nn" together do not. A
    // word too long for a line is cut between characters, not bytes, since "ñ" takes two bytes in
    // UTF-8. A tag that is not known stays as text.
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

    // The runs are copied, because the layout is a temporary that ends with this statement. A
    // closing tag returns to the colour around it: a red, b blue, c red again, d none.
    const auto runs = TextLayout("<color=#ff0000>a<color=#0000ff>b</color>c</color>d", style, 500).Lines()[0].Runs;
    EXPECT_EQ(runs[1].Tagged, Colors::Blue);
    EXPECT_EQ(runs[2].Tagged, Colors::Red);
    EXPECT_FALSE(runs[3].Tagged);
}

TEST_F(TextLayoutTest, TabsGoToAStopOrFlushRight) {
    TextStyle style;
    const float valueWidth = Font{style.Face, style.Size}.Width("12");
    // With the style's default tab width the text after the tab ends at the right edge, 300.
    EXPECT_FLOAT_EQ(TextLayout("a:\t12", style, 300).Lines()[0].Runs[1].X, 300 - valueWidth);
    style.TabWidth = 100;
    EXPECT_FLOAT_EQ(TextLayout("a:\t12", style, 300).Lines()[0].Runs[1].X, 100);
}

TEST_F(TextLayoutTest, BestFitShrinksRatherThanBreakAWord) {
    const TextStyle style{.Size = 40};
    // Wide enough for the word at size 25 and hardly more, so 25 is the largest size that fits.
    const float width = Font{style.Face, 25}.Width("Extraordinary") + 1;
    EXPECT_EQ(TextLayout::BestFit("Extraordinary", style, {width, 500}, 10).FontSize(), 25);
    EXPECT_EQ(TextLayout::BestFit("Ok", style, {width, 500}, 10).FontSize(), 40);
    // Nothing fits into 5 by 5; the smallest size allowed is used all the same.
    EXPECT_EQ(TextLayout::BestFit("Extraordinary", style, {5, 5}, 10).FontSize(), 10);
}

TEST_F(TextLayoutTest, ABalancedLayoutEvensItsLinesWithoutBreakingAWord) {
    const TextStyle style;
    const Font font{style.Face, style.Size};
    // Every phrase of two and three of these words, in a room a little narrower than the phrase on one line.
    const std::vector<std::string> words{"Laboratorio,", "planta", "1", "púrpura,", "Extraordinary", "ab", "o"};
    // Seven words give 49 pairs and 343 triples, 392 phrases in all.
    std::vector<std::vector<std::string>> phrases;
    for (const std::string& first : words)
        for (const std::string& second : words) {
            phrases.push_back({first, second});
            for (const std::string& third : words)
                phrases.push_back({first, second, third});
        }
    for (const std::vector<std::string>& phrase : phrases) {
        const std::string text = fmt::format("{}", fmt::join(phrase, " "));
        // One unit short of the whole phrase, which forces a second line.
        const TextLayout wrapped(text, style, font.Width(text) - 1);
        const TextLayout balanced = TextLayout::Balanced(wrapped, text, style);
        EXPECT_EQ(balanced.Lines().size(), wrapped.Lines().size()) << text;
        EXPECT_LE(balanced.Extent().x, wrapped.Extent().x) << text;
        // Each line ends at a word's end: the words read again in order, whole.
        std::vector<std::string> read;
        for (const TextLayout::Line& line : balanced.Lines()) {
            std::string spelt;
            // Runs are joined with a space, so a word cut into two runs would be read back as two
            // words and fail the comparison, just like one cut between lines.
            for (const TextLayout::Run& run : line.Runs)
                spelt += (spelt.empty() ? "" : " ") + run.Text;
            std::istringstream in(spelt);
            for (std::string word; in >> word;)
                read.push_back(word);
        }
        EXPECT_EQ(read, phrase) << text;
    }
}

} // namespace
} // namespace zephyrant
