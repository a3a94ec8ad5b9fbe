#include "kits/widgets/GUIEffects.h"

#include "platform/scene/TypeBuilder.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"

namespace zephyrant {

ZEPHYRANT_COMPONENT(GUIEffects);

namespace {

constexpr float PopSeconds = 0.2f;
constexpr float PopFromScale = 0.6f;
constexpr float BeatSeconds = 0.9f;
constexpr float Swell = 0.08f;
constexpr float RockDegrees = 5;
constexpr float RingSpread = 14;

} // namespace

void GUIEffects::Dismiss() {
    IsDestroyOnDismiss ? DestroyNow() : SetEnabled(false);
}

void GUIEffects::OnEnable() {
    seconds_ = 0;
    restScale_ = Object().LocalScale();
    restRotation_ = Object().LocalRotation();
    auto* control = GetComponent<Selectable>();
    holdsControl_ = !IsClickable && control && control->IsEnabled();
    if (holdsControl_)
        control->SetEnabled(false);
}

void GUIEffects::OnUpdate() {
    seconds_ += IgnoreTimeScale ? GameClock().UnscaledDelta() : GameClock().Delta();
    const float beat = 2 * Pi * seconds_ / BeatSeconds;
    const float pop = IsPopUp ? Lerp(PopFromScale, 1.0f, seconds_ / PopSeconds) : 1;
    const float bounce = IsBounceBackScaleEffect ? 1 + Swell * std::abs(std::sin(beat / 2)) : 1;
    const bool rocks = IsRotation && AxisZ && (IsContinuosRotation || seconds_ < BeatSeconds);
    Object().SetLocalScale(restScale_ * pop * bounce);
    Object().SetLocalRotation(restRotation_ + (rocks ? RockDegrees * std::sin(beat) : 0));
}

void GUIEffects::OnDisable() {
    Object().SetLocalScale(restScale_);
    Object().SetLocalRotation(restRotation_);
    if (auto* control = GetComponent<Selectable>(); control && holdsControl_)
        control->SetEnabled(true);
}

void GUIEffects::Draw(Batcher& batcher, const UiPlace& place, Color tint) {
    const float spread = std::fmod(seconds_ / BeatSeconds, 1.0f);
    const auto* control = GetComponent<Selectable>();
    DrawFocusMark(batcher, place.Local().Expanded(RingSpread * spread), tint.A * (1 - spread * spread),
                  control && control->IsRound);
}

} // namespace zephyrant
