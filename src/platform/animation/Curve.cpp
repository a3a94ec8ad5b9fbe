/*
 * Interpolates a value between keys in order of time. The constructor checks the order and works
 * out a slope for each key once, so that Evaluate needs only the two keys around the given time.
 */
#include "platform/animation/Curve.h"

#include "platform/base/ValueText.h"

namespace zephyrant {
namespace {

float SlopeBetween(Curve::Key from, Curve::Key to) {
    // Two keys at one time count as flat, which avoids a division by zero.
    return to.Time > from.Time ? (to.Value - from.Value) / (to.Time - from.Time) : 0;
}

/// The harmonic mean, flat at a peak: a cubic with such slopes cannot overshoot.
float SlopeThrough(float before, float after) {
    // Slopes 1 and 3 give 6 / 4 = 1.5; opposite signs give 0.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

} // namespace

Curve::Curve(std::vector<Key> keys, CurveShape shape, bool cyclic)
    : keys_(std::move(keys)), slopes_(keys_.size()), shape_(shape) {
    if (!std::ranges::is_sorted(keys_, {}, &Key::Time))
        throw std::invalid_argument("the keys are not in order of time");
    const auto slopeAfter = [this](std::size_t key) { return SlopeBetween(keys_[key], keys_[key + 1]); };
    // The end keys keep slope 0 unless the curve is cyclic.
    for (std::size_t key = 1; key + 1 < keys_.size(); ++key)
        slopes_[key] = SlopeThrough(slopeAfter(key - 1), slopeAfter(key));
    if (cyclic && keys_.size() > 1)
        slopes_.front() = slopes_.back() = SlopeThrough(slopeAfter(keys_.size() - 2), slopeAfter(0));
}

Curve Curve::Parse(std::string_view text) {
    std::vector<Key> keys;
    for (const std::string_view key : Split(text, " ")) {
        const auto parts = Split(key, ":");
        if (parts.size() != 2)
            ThrowMalformed(key, "\"time:value\"");
        keys.push_back({ParseValue<float>(parts[0]), ParseValue<float>(parts[1])});
    }
    return Curve(std::move(keys));
}

float Curve::Evaluate(float time) const {
    std::size_t next = 0;
    // Of several keys at one time the last wins, which makes a jump, and the span below is always
    // above 0.
    while (next < keys_.size() && keys_[next].Time <= time)
        ++next;
    if (next == 0)
        return keys_.empty() ? 0 : keys_.front().Value;
    const Key from = keys_[next - 1];
    if (next == keys_.size() || shape_ == CurveShape::Step)
        return from.Value;

    const Key to = keys_[next];
    const float span = to.Time - from.Time;
    const float t = (time - from.Time) / span;
    if (shape_ == CurveShape::Linear)
        return LerpUnclamped(from.Value, to.Value, t);
    // Zero at both keys, so their values are met exactly. From 0 to 1 in one second with slopes 1,
    // t = 0.25 gives 0.15625 + 0.09375 = 0.25.
    const float bend = t * (1 - t) * span * (slopes_[next - 1] * (1 - t) - slopes_[next] * t);
    return LerpUnclamped(from.Value, to.Value, t * t * (3 - 2 * t)) + bend;
}

} // namespace zephyrant
