#pragma once

#include "platform/scene/Component.h"
#include <deque>

namespace zephyrant {

class Text;

/// The on-screen console; see the template Ui/Console. It takes the keyboard while its object is active. Enter runs
/// the line, and the up and down arrows recall earlier ones.
class ConsoleWindow : public Component {
public:
    Handle<Text> Output;
    Handle<Text> Prompt;

    static void Describe(auto& type) {
        Component::Describe(type);
        type.Field("Output", &ConsoleWindow::Output);
        type.Field("Prompt", &ConsoleWindow::Prompt);
    }

    void OnEnable() override;
    void OnUpdate() override;

private:
    void Type(std::string_view typed);
    void Submit();
    void Recall(int step);
    void Print(std::string_view text);

    std::string line_;
    std::deque<std::string> printed_;
    /// The latest first.
    std::deque<std::string> history_;
    /// The entry of the history that the line was taken from; -1 for none.
    int recalled_ = -1;
};

/// Opens and closes a console window on the action "Console". It belongs on an object that stays active.
class ConsoleToggler : public Component {
public:
    Handle<SceneObject> Window;

    static void Describe(auto& type) {
        Component::Describe(type);
        type.Field("Window", &ConsoleToggler::Window);
    }

    void OnUpdate() override;
};

} // namespace zephyrant
