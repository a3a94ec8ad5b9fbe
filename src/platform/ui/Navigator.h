#pragma once

#include "platform/ui/FocusScope.h"

namespace zephyrant {

class Input;
class UiSystem;

/// Moves the selection with keys and gamepad while a panel is open, and keeps those keys from the game meanwhile.
class Navigator {
public:
    explicit Navigator(UiSystem& ui) : ui_(ui) {}

    /// With the topmost open panel, or null.
    void Update(FocusScope* scope, Input& input);
    /// Whether the player is steering a selection, which should then be marked.
    bool ShowsFocus() const { return showsFocus_; }

private:
    /// Whether keys may lead there, usable or not.
    bool Reaches(const SceneObject& object) const;
    bool IsCandidate(const Selectable* control) const;
    void TakeFocus();
    /// A unit vector in the frames in which a pressed or held direction counts, otherwise zero.
    Vec2 ReadMove(const Input& input);
    void Move(Selectable& from, Vec2 direction);
    Selectable* Nearest(const Selectable& from, Vec2 direction) const;

    UiSystem& ui_;
    Handle<FocusScope> scope_;
    /// Counts down after a change of panel, to Settled. Until then, code that opened it may still choose the selection.
    int settlingFrames_ = 0;
    bool showsFocus_ = false;
    Vec2 heldDirection_{0};
    double nextRepeat_ = 0;
    Subscription menuMode_;
};

} // namespace zephyrant
