/*
 * Checks how text becomes typed values and how failures are reported. Accepted and refused texts
 * go through ParseValue, whose failures are std::invalid_argument; DataNode reports a bad
 * attribute or torn markup as a DataError that starts with file and line.
 */
#include "platform/base/DataLimits.h"
#include "platform/base/DataNode.h"

#include <gmock/gmock.h>

namespace zephyrant {
namespace {

using testing::StrEq;
using testing::ThrowsMessage;

enum class Mood { Grim = -2, Calm = 0, Glad = 7 };

TEST(ValueText, ReadsEveryKindOfValue) {
    EXPECT_EQ(ParseValue<int>(" +42 "), 42);
    // A single number fills both components.
    EXPECT_EQ(ParseValue<Vec2>("2"), Vec2(2, 2));
    // The last two digits are the alpha, here 00.
    EXPECT_EQ(ParseValue<Color>("#ff000000"), Colors::Red.WithAlpha(0));
    // The text is a corner and a size, the Rect two corners: 1 + 3 = 4 and 2 + 4 = 6.
    EXPECT_EQ(ParseValue<Rect>("1,2,3,4"), (Rect{{1, 2}, {4, 6}}));
    EXPECT_EQ(ParseValue<std::vector<Mood>>("Glad; Grim"), (std::vector{Mood::Glad, Mood::Grim}));
    // An enum class may hold 3 although no enumerator has it; its name is then empty.
    EXPECT_EQ(EnumName(static_cast<Mood>(3)), "");
}

TEST(ValueText, RefusesMalformedValues) {
    // 2147483648 is one more than a 32-bit int holds.
    for (const char* text : {"", "1.5", "2147483648", "+-1", "1 2"})
        EXPECT_THROW(ParseValue<int>(text), std::invalid_argument) << text;
    for (const char* text : {"nan,0", "1,2,3", "1,x", "inf"})
        EXPECT_THROW(ParseValue<Vec2>(text), std::invalid_argument) << text;
    for (const char* text : {"#fff", "#12345g", "1,1"})
        EXPECT_THROW(ParseValue<Color>(text), std::invalid_argument) << text;
}

// Finite, and still more than anything in the game can stand for; the largest that is not is read as it stands.
TEST(ValueText, RefusesNumbersBeyondWhatTheGameCanHandle) {
    const std::string largest = fmt::format("{}", LargestNumber);
    EXPECT_EQ(ParseValue<float>("-" + largest), -LargestNumber);
    EXPECT_EQ(ParseValue<int>(largest), static_cast<int>(LargestNumber));
    EXPECT_EQ(ParseValue<Rect>("0,0," + largest + ",1").Width(), LargestNumber);
    // 3e38 is still a finite float, so the limit refuses it, not an overflow.
    for (const char* text : {"1000001", "-1e12", "3e38", "2147483647"}) {
        EXPECT_THROW(ParseValue<float>(text), std::invalid_argument) << text;
        EXPECT_THROW(ParseValue<double>(text), std::invalid_argument) << text;
        EXPECT_THROW(ParseValue<Vec2>(text), std::invalid_argument) << text;
        // The number stands second here, so a check of the first component alone would not pass.
        EXPECT_THROW(ParseValue<Vec2>(fmt::format("1,{}", text)), std::invalid_argument) << text;
        EXPECT_THROW(ParseValue<Rect>(fmt::format("0,0,{},1", text)), std::invalid_argument) << text;
    }
    for (const char* text : {"1000001", "-2147483648", "2147483647"})
        EXPECT_THROW(ParseValue<int>(text), std::invalid_argument) << text;
}

TEST(DataNode, ErrorsNameTheFileAndLine) {
    const DataNode root = DataNode::FromText("<A>\n\n<B mood='Odd'/></A>", "moods.xml");
    EXPECT_THAT([&] { root.Children[0].Get<Mood>("mood"); },
                ThrowsMessage<DataError>(StrEq("moods.xml:3: mood: \"Odd\" is not one of Grim Calm Glad")));
    EXPECT_THAT([] { DataNode::FromText("<A>\n<B></A>", "torn.xml"); },
                ThrowsMessage<DataError>(testing::StartsWith("torn.xml:2: ")));
}

TEST(Strings, APatternIsNeverTrustedAsAFormat) {
    // The "{0}" put in for {1} is not filled again, and {2} stays because there are only two
    // arguments.
    EXPECT_EQ(FillPlaceholders("{1} {0} {2} {x} %s {", {"a", "{0}"}), "{0} a {2} {x} %s {");
}

} // namespace
} // namespace zephyrant
