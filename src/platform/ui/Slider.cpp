/*
 * Turns a held pointer or a sideways move into a value in 0..1 and draws the slider from it. Input
 * and drawing share TrackOf, which keeps the knob's centre under the pointer.
 */
#include "platform/ui/Slider.h"

#include "platform/scene/TypeBuilder.h"
#include "platform/ui/Image.h"

namespace zephyrant {

ZEPHYRANT_COMPONENT(Slider);

namespace {

constexpr float TrackHeight = 16;
constexpr float FillInset = 3;
constexpr float KnobSize = 40;

// Half a knob stays free at either end; the minimum of 1 keeps OnHeld from dividing by zero.
Rect TrackOf(const UiPlace& place) {
    return Rect::FromCenter(Vec2(0), {std::max(place.Size.x - KnobSize, 1.0f), TrackHeight});
}

} // namespace

void Slider::SetValue(float value) {
    // Compared after clamping, so a push past an end raises nothing.
    if (std::exchange(value_, Clamp01(value)) != Clamp01(value))
        OnValueChanged.Raise(value_);
}

void Slider::OnHeld(Vec2 screenPoint) {
    const UiPlace place = PlaceOf(Object());
    SetValue(place.ToLocal(screenPoint).x / TrackOf(place).Width() + 0.5f);
}

bool Slider::OnMove(Vec2 direction) {
    if (direction.x == 0)
        return false;
    // A Step of 0.05 gives 20 steps: from 0.52, right rounds 10.4 to 10 and lands on 11 / 20 =
    // 0.55.
    const float steps = std::max(std::round(1 / Step), 1.0f);
    SetValue((std::round(value_ * steps) + direction.x) / steps);
    return true;
}

void Slider::Draw(Batcher& batcher, const UiPlace& place, Color tint) {
    const Rect track = TrackOf(place);
    Rect filled = track.Expanded(-FillInset);
    filled.Max.x = Lerp(track.Min.x, track.Max.x, value_);
    DrawPanel(batcher, Track, track, tint);
    DrawPanel(batcher, Fill, filled, FillColor * tint);
    DrawPanel(batcher, Knob, Rect::FromCenter({filled.Max.x, 0}, Vec2(KnobSize)), tint);
}

} // namespace zephyrant
