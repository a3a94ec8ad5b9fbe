/*
 * Works out which state a control is in and fades its tint towards that state's colour. Presses,
 * highlight and selection are asked of the UiSystem service; the fade's last colour and time are
 * kept here and advance with each call to Tint.
 */
#include "platform/ui/Selectable.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/UiSystem.h"

namespace zephyrant {

bool Selectable::IsUsable() const {
    if (!Interactable || !IsActiveAndEnabled())
        return false;
    // The nearest canvas at or above the object decides. Groups above it are not consulted, and
    // without a canvas the control is unusable.
    for (const SceneObject* object = &Object(); object; object = object->Parent()) {
        if (const auto* group = object->GetComponent<CanvasGroup>(); group && !group->Interactable)
            return false;
        if (const auto* canvas = object->GetComponent<Canvas>())
            return canvas->IsEnabled();
    }
    return false;
}

bool Selectable::IsPressed() const {
    return Service<UiSystem>().IsPressed(*this);
}

void Selectable::Select() {
    Service<UiSystem>().Select(&Object());
}

bool Selectable::IsSelected() const {
    return Service<UiSystem>().Selected() == &Object();
}

Color Selectable::StateColor() const {
    // A disabled component only stops answering; it is not greyed out.
    if (!IsEnabled() && Interactable)
        return Colors.Normal;
    if (!IsUsable())
        return Colors.Disabled;
    if (IsPressed())
        return Colors.Pressed;
    return Service<UiSystem>().IsHighlighted(*this) ? Colors.Highlighted : Colors.Normal;
}

Color Selectable::Tint() {
    const Color state = StateColor() * Colors.Multiplier;
    const Color target{Clamp01(state.R), Clamp01(state.G), Clamp01(state.B), Clamp01(state.A)};
    const double now = GameClock().RealTime();
    // The first call takes the target at once. Later ones close part of the remaining gap: 0.02 s
    // with a FadeDuration of 0.08 covers a quarter.
    const bool fades = tintTime_ && Colors.FadeDuration > 0;
    tint_ = fades ? Lerp(tint_, target, static_cast<float>(now - *tintTime_) / Colors.FadeDuration) : target;
    tintTime_ = now;
    return tint_;
}

} // namespace zephyrant
