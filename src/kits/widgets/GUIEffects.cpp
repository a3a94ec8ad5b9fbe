/*
 * Animates a control's scale and rotation and draws a fading ring around it, all from the one
 * clock seconds_. OnEnable records the resting scale and rotation, OnUpdate derives each frame's
 * pose from them, and OnDisable puts them back. RingArea and Draw share Spread, so the ring's size
 * and its fading stay in step.
 */
#include "kits/widgets/GUIEffects.h"

#include "platform/scene/TypeBuilder.h"
#include "platform/ui/Canvas.h"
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
    // True only if this component is what switches the control off, so that OnDisable doesn't
    // enable one that was already off.
    holdsControl_ = !IsClickable && control && control->IsEnabled();
    if (holdsControl_)
        control->SetEnabled(false);
}

void GUIEffects::OnUpdate() {
    seconds_ += IgnoreTimeScale ? GameClock().UnscaledDelta() : GameClock().Delta();
    const float beat = 2 * Pi * seconds_ / BeatSeconds;
    const float pop = IsPopUp ? Lerp(PopFromScale, 1.0f, seconds_ / PopSeconds) : 1;
    // Half the beat's angle under abs gives one swell a beat: 1.08 at 0.45 seconds and 1 again at
    // 0.9.
    const float bounce = IsBounceBackScaleEffect ? 1 + Swell * std::abs(std::sin(beat / 2)) : 1;
    // A single rocking ends after one full sine, where the angle is back at 0, so it stops without
    // a jump.
    const bool rocks = IsRotation && AxisZ && (IsContinuosRotation || seconds_ < BeatSeconds);
    // Always built on the resting scale; multiplying the current one would compound from frame to
    // frame.
    Object().SetLocalScale(restScale_ * pop * bounce);
    Object().SetLocalRotation(restRotation_ + (rocks ? RockDegrees * std::sin(beat) : 0));
}

void GUIEffects::OnDisable() {
    Object().SetLocalScale(restScale_);
    Object().SetLocalRotation(restRotation_);
    if (auto* control = GetComponent<Selectable>(); control && holdsControl_)
        control->SetEnabled(true);
}

Rect GUIEffects::RingArea(const UiPlace& place) const {
    const float reach = FocusMarkMargin + RingSpread * Spread();
    // The room is negative when the place already reaches past the screen; the ring then stays at
    // the place's edge.
    return place.Local().Expanded(std::max(0.0f, std::min(reach, RoomOnScreen(place))));
}

void GUIEffects::Draw(Batcher& batcher, const UiPlace& place, Color tint) {
    const float spread = Spread();
    const auto* control = GetComponent<Selectable>();
    DrawFocusMark(batcher, RingArea(place).Expanded(-FocusMarkMargin), tint.A * (1 - spread * spread),
                  control && control->IsRound);
}

float GUIEffects::Spread() const {
    return std::fmod(seconds_ / BeatSeconds, 1.0f);
}

float GUIEffects::RoomOnScreen(const UiPlace& place) {
    // Each corner moves out along its diagonal as the rectangle grows; find where the first one meets an edge.
    const Rect screen = Canvas::ScreenPlace().Bounds();
    const Rect local = place.Local();
    float room = std::numeric_limits<float>::max();
    for (const Vec2 outwards : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
        const Vec2 corner = place.ToScreen.Point(local.Center() + local.Size() / 2.0f * outwards);
        // Screen distance covered for each unit of growth. At a scale of 2, a corner 100 from the
        // left edge has room for 50. An axis with no movement sets no limit.
        const Vec2 step = place.ToScreen.Vector(outwards);
        for (int axis = 0; axis < 2; ++axis) {
            if (step[axis] > 0)
                room = std::min(room, (screen.Max[axis] - corner[axis]) / step[axis]);
            else if (step[axis] < 0)
                room = std::min(room, (screen.Min[axis] - corner[axis]) / step[axis]);
        }
    }
    return room;
}

} // namespace zephyrant
