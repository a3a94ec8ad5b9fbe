/*
 * Runs console lines through the command service directly and then through the window, using an
 * Echo command registered for each test.
 */
#include "kits/console/ConsoleCommands.h"
#include "platform/ui/Text.h"
#include "support/Clicking.h"
#include "support/SceneTest.h"

namespace zephyrant {
namespace {

using testing::HasSubstr;

class ConsoleTest : public SceneTest {
protected:
    // With no word given, at(0) throws, and the service must turn that into an answer. Disposing
    // of the subscription takes the command away.
    Subscription Echo = Service<ConsoleCommands>().Register(
        {"Echo", "Says it back.", "Echo word", [](const ConsoleArguments& words) { return "said " + words.at(0); }});
};

TEST_F(ConsoleTest, AnswersEveryLineInWords) {
    const ConsoleCommands& commands = Service<ConsoleCommands>();
    EXPECT_EQ(commands.Execute("  eCHO   hello there"), "said hello");
    EXPECT_EQ(commands.Execute("help echo"), "Says it back.\nUsage: Echo word");
    EXPECT_THAT(commands.Execute("help"), HasSubstr("Echo - Says it back."));
    EXPECT_THAT(commands.Execute("echo"), HasSubstr("Echo failed"));
    Echo.Dispose();
    EXPECT_THAT(commands.Execute("echo hello"), HasSubstr("not found"));
}

TEST_F(ConsoleTest, TheWindowTakesTheKeyboardAndRecallsLines) {
    Load(
        R"(<Object name="Ui"><Canvas/><ConsoleToggler Window="Console"/><Object name="Console" template="Ui/Console"/></Object>)");
    Tap(Key::Backquote);
    EXPECT_EQ(Service<Input>().Mode(), InputMode::Text);
    // The backspace must remove the whole of ñ, two bytes in UTF-8, so that "ab" is left. Enter
    // then runs the line and UpArrow brings it back to the prompt.
    Service<Input>().Devices().FeedText("echo añ\bb");
    for (const Key key : {Key::Enter, Key::UpArrow})
        Tap(key);
    EXPECT_THAT(At<Text>("Ui/Console/Output/Lines").Value, testing::EndsWith("said ab\n"));
    EXPECT_EQ(At<Text>("Ui/Console/Prompt").Value, "> echo ab_");
    Tap(Key::Backquote);
    EXPECT_EQ(Service<Input>().Mode(), InputMode::Play);
}

} // namespace
} // namespace zephyrant
