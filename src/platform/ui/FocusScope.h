#pragma once

#include "platform/ui/Selectable.h"

namespace zephyrant {

enum class FocusRole {
    /// Keys reach its controls and those of the shared scopes.
    Panel,
    /// Keys reach its controls only.
    Dialog,
    /// A menu bar: reached from any panel, but no reason by itself to take the keys from the game.
    Shared,
};

/// Marks a panel. While one is shown, keys and gamepad move the selection within the topmost and no longer play.
class FocusScope : public Component {
public:
    FocusRole Role = FocusRole::Panel;
    /// Selected when the panel opens; otherwise its first control is.
    Handle<Selectable> First;
    /// If it has listeners, "UICancel" raises it while this is the topmost scope, and nobody else sees that press.
    SceneEvent OnCancel;
    /// Where the selection returns when a panel over this one closes.
    Handle<Selectable> LastSelected;

    static void Describe(auto& type) {
        Component::Describe(type);
        type.Field("Role", &FocusScope::Role);
        type.Field("First", &FocusScope::First);
        type.Field("OnCancel", &FocusScope::OnCancel);
    }

    void OnEnable() override;
};

} // namespace zephyrant
