#pragma once

#include "platform/ui/Button.h"

namespace zephyrant {

class Text;

/// An on-screen button that counts for as long as it is held.
class CustomButton : public Button {
public:
    bool IsButtonPressed() const { return IsPressed(); }
};

/// Works the button on its object with an input action too, unless a dialog is in the way.
class ButtonShortcut : public Component {
public:
    std::string Action;

    static void Describe(auto& type) {
        Component::Describe(type);
        type.Field("Action", &ButtonShortcut::Action);
    }

    void OnUpdate() override;
};

/// Gives a group of best-fit texts, when it starts, the largest size that suits them all.
class ConsistantTextSize : public Component {
public:
    std::vector<Handle<Text>> TextList;

    static void Describe(auto& type) {
        Component::Describe(type);
        type.Field("TextList", &ConsistantTextSize::TextList);
    }

    static void ApplySizes(const std::vector<Handle<Text>>& texts);

    void OnStart() override { ApplySizes(TextList); }
};

/// A note on an object for whoever edits the scene.
class CustomLabel : public Component {
public:
    std::string Label;

    static void Describe(auto& type) {
        Component::Describe(type);
        type.Field("Label", &CustomLabel::Label);
    }
};

/// The sounds of every control and panel. There is one, on an object that stays active.
class UiSounds : public Component {
public:
    void OnEnable() override;
    void OnLateUpdate() override;

private:
    bool wasPaused_ = false;
};

} // namespace zephyrant
