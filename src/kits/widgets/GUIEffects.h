#pragma once

#include "platform/ui/UiElement.h"

namespace zephyrant {

/// Draws the eye to a control for as long as it is on the control's object, and leaves the object as it found it.
class GUIEffects : public UiElement {
public:
    bool IgnoreTimeScale = false;
    /// When off, the control ignores pointers and keys meanwhile.
    bool IsClickable = false;
    /// Grows from small at the start.
    bool IsPopUp = false;
    /// Keeps swelling and shrinking.
    bool IsBounceBackScaleEffect = false;
    /// Rocks about the Z axis: once, or for good with IsContinuosRotation.
    bool IsRotation = false;
    bool AxisZ = false;
    bool IsContinuosRotation = false;
    /// Dismiss removes the component, rather than disabling it.
    bool IsDestroyOnDismiss = false;

    static void Describe(auto& type) {
        UiElement::Describe(type);
        type.Field("IgnoreTimeScale", &GUIEffects::IgnoreTimeScale);
        type.Field("IsClickable", &GUIEffects::IsClickable);
        type.Field("IsPopUp", &GUIEffects::IsPopUp);
        type.Field("IsBounceBackScaleEffect", &GUIEffects::IsBounceBackScaleEffect);
        type.Field("IsRotation", &GUIEffects::IsRotation);
        type.Field("AxisZ", &GUIEffects::AxisZ);
        type.Field("IsContinuosRotation", &GUIEffects::IsContinuosRotation);
        type.Field("IsDestroyOnDismiss", &GUIEffects::IsDestroyOnDismiss);
        type.Operation("Dismiss", &GUIEffects::Dismiss);
    }

    void Dismiss();

    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;
    /// A ring that keeps spreading from the control.
    void Draw(Batcher& batcher, const UiPlace& place, Color tint) override;
    /// The outer edge of the ring now, in the place's own units: it spreads only as far as the screen lets it.
    Rect RingArea(const UiPlace& place) const;

private:
    /// From 0 to 1 over each beat.
    float Spread() const;
    /// How far the place may grow on every side before it leaves the screen, in its own units.
    static float RoomOnScreen(const UiPlace& place);

    float seconds_ = 0;
    Vec2 restScale_{1};
    float restRotation_ = 0;
    bool holdsControl_ = false;
};

} // namespace zephyrant
