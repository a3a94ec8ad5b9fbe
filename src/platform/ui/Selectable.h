#pragma once

#include "platform/render/Sprite.h"
#include "platform/ui/UiElement.h"

#include <optional>

namespace zephyrant {

/// The tints of a control's states. They colour its frame and the graphics on its own object; what lies below it
/// takes only their alpha.
struct ColorSet {
    Color Normal{0.86f, 0.86f, 0.86f, 1};
    Color Highlighted{1, 1, 1, 1};
    Color Pressed{0.6f, 0.72f, 0.8f, 1};
    Color Disabled{0.55f, 0.55f, 0.6f, 0.45f};
    float Multiplier = 1;
    /// In real seconds.
    float FadeDuration = 0.08f;

    bool operator==(const ColorSet&) const = default;

    static void Describe(auto& type) {
        type.Field("Normal", &ColorSet::Normal);
        type.Field("Highlighted", &ColorSet::Highlighted);
        type.Field("Pressed", &ColorSet::Pressed);
        type.Field("Disabled", &ColorSet::Disabled);
        type.Field("Multiplier", &ColorSet::Multiplier);
        type.Field("FadeDuration", &ColorSet::FadeDuration);
    }
};

/// The base of every control: it can be pointed at, held down and selected.
class Selectable : public UiElement {
public:
    ColorSet Colors;
    bool Interactable = true;
    /// Drawn behind the object's image, which can then be a slot's icon.
    Sprite Frame;
    /// Whether the ring that marks it is round.
    bool IsRound = false;
    /// Whether keys and gamepad can reach it, and a click selects it.
    bool Navigable = true;
    /// Gets the focus of an opening panel only if nothing else can: a close button.
    bool IsLastResort = false;
    /// A finger that slides from one such control onto another lets go of the first and holds the second.
    bool FollowsFinger = false;
    /// Where a move leads, in place of the nearest control in that direction.
    Handle<Selectable> SelectOnLeft, SelectOnRight, SelectOnUp, SelectOnDown;

    static void Describe(auto& type) {
        UiElement::Describe(type);
        type.Field("Colors", &Selectable::Colors);
        type.Field("Interactable", &Selectable::Interactable);
        type.Field("Frame", &Selectable::Frame);
        type.Field("IsRound", &Selectable::IsRound);
        type.Field("Navigable", &Selectable::Navigable);
        type.Field("IsLastResort", &Selectable::IsLastResort);
        type.Field("FollowsFinger", &Selectable::FollowsFinger);
        type.Field("SelectOnLeft", &Selectable::SelectOnLeft);
        type.Field("SelectOnRight", &Selectable::SelectOnRight);
        type.Field("SelectOnUp", &Selectable::SelectOnUp);
        type.Field("SelectOnDown", &Selectable::SelectOnDown);
        type.Operation("SetInteractable", &Selectable::SetInteractable);
        type.Operation("Select", &Selectable::Select);
    }

    void SetInteractable(bool interactable) { Interactable = interactable; }
    /// Enabled and interactable, on a shown canvas, with no canvas group against it.
    bool IsUsable() const;
    /// While a pointer holds it down.
    bool IsPressed() const;
    void Select();
    bool IsSelected() const;
    /// The colour of its state, as far as the fade has come.
    Color Tint();

    /// A click, or the submit action while it is selected.
    virtual void Activate() {}
    /// Every frame in which a pointer holds it, with the pointer's place on the screen.
    virtual void OnHeld(Vec2 /*screenPoint*/) {}
    /// Whether a drag that starts on it is its own, rather than that of a scroll view around it.
    virtual bool KeepsDrags() const { return false; }
    /// A direction pressed while it is selected. True keeps the selection here.
    virtual bool OnMove(Vec2 /*direction*/) { return false; }

    bool TakesPointers() const override { return true; }

private:
    Color StateColor() const;

    Color tint_;
    std::optional<double> tintTime_;
};

} // namespace zephyrant
