/*
 * Edits one line of typed text, runs it on Enter and shows the latest printed lines in a text
 * object. Typed bytes gather in line_, Submit hands the trimmed line to ConsoleCommands, and Print
 * rebuilds the output from printed_. The toggler only switches the window's object on and off, so
 * output and history last from one opening to the next, while a half-typed line does not.
 */
#include "kits/console/ConsoleWindow.h"

#include "kits/console/ConsoleCommands.h"
#include "platform/input/Input.h"
#include "platform/scene/TypeBuilder.h"
#include "platform/ui/Text.h"

namespace zephyrant {

ZEPHYRANT_COMPONENT(ConsoleWindow);
ZEPHYRANT_COMPONENT(ConsoleToggler);

namespace {

constexpr std::size_t KeptLines = 40;
constexpr std::size_t LongestLine = 120;

bool IsContinuationByte(char byte) {
    return (static_cast<unsigned char>(byte) & 0xc0) == 0x80;
}

} // namespace

void ConsoleWindow::OnEnable() {
    KeepWhileEnabled(Service<Input>().Enter(InputMode::Text));
    line_.clear();
    if (printed_.empty())
        Print("Type HELP for a list of commands.");
}

void ConsoleWindow::OnUpdate() {
    Input& input = Service<Input>();
    const InputDevices& devices = input.Devices();
    // While the toggle button is down its own character could arrive as typed text, so typing is
    // ignored.
    if (!input.GetButton("Console"))
        Type(devices.TypedText());
    if (devices.GetKeyDown(Key::Enter) || devices.GetKeyDown(Key::NumEnter))
        Submit();
    if (devices.GetKeyDown(Key::UpArrow))
        Recall(1);
    if (devices.GetKeyDown(Key::DownArrow))
        Recall(-1);
    Prompt->Value = "> " + line_ + "_";
}

void ConsoleWindow::Type(std::string_view typed) {
    for (const char byte : typed) {
        if (byte != '\b') {
            if (line_.size() < LongestLine)
                line_ += byte;
            continue;
        }
        // Erases a whole UTF-8 character: for "é", bytes C3 A9, the loop drops A9 and the step
        // after it drops C3.
        while (!line_.empty() && IsContinuationByte(line_.back()))
            line_.pop_back();
        if (!line_.empty())
            line_.pop_back();
    }
}

void ConsoleWindow::Submit() {
    const std::string line(Trim(std::exchange(line_, {})));
    recalled_ = -1;
    if (line.empty())
        return;
    history_.push_front(line);
    // The min keeps resize from padding a short history with empty entries: 3 stay 3, and 41
    // become 40.
    history_.resize(std::min(history_.size(), KeptLines));
    Print("> " + line);
    Print(Service<ConsoleCommands>().Execute(line));
}

void ConsoleWindow::Recall(int step) {
    // With two entries, Up gives 0, 1, 1 and Down leads back to -1, the empty line. With no
    // history both bounds are -1.
    recalled_ = std::clamp(recalled_ + step, -1, static_cast<int>(history_.size()) - 1);
    line_ = recalled_ < 0 ? "" : history_[recalled_];
}

void ConsoleWindow::Print(std::string_view text) {
    printed_.emplace_back(text);
    if (printed_.size() > KeptLines)
        printed_.pop_front();
    if (!Output)
        return;
    Output->Value.clear();
    for (const std::string& entry : printed_)
        Output->Value += entry + "\n";
}

void ConsoleToggler::OnUpdate() {
    if (Window && Service<Input>().GetButtonDown("Console"))
        Window->SetActive(!Window->IsActive());
}

} // namespace zephyrant
