#pragma once

#include "platform/base/Color.h"
#include "platform/base/ValueText.h"

#include <glm/ext/quaternion_float.hpp>

namespace zephyrant {

class Curve;

/// After the first two, ten base curves in four forms each.
// clang-format off
enum class EaseTypes {
    Linear, Custom,
    QuadIn, QuadOut, QuadInOut, QuadOutIn,
    CubicIn, CubicOut, CubicInOut, CubicOutIn,
    QuartIn, QuartOut, QuartInOut, QuartOutIn,
    QuintIn, QuintOut, QuintInOut, QuintOutIn,
    SineIn, SineOut, SineInOut, SineOutIn,
    ExpoIn, ExpoOut, ExpoInOut, ExpoOutIn,
    CircIn, CircOut, CircInOut, CircOutIn,
    ElasticIn, ElasticOut, ElasticInOut, ElasticOutIn,
    BackIn, BackOut, BackInOut, BackOutIn,
    BounceIn, BounceOut, BounceInOut, BounceOutIn,
};
// clang-format on

enum class RotationModes {
    Fast,      ///< Eases the four components, without normalising.
    Around360, ///< Eases the Euler angles, each within 0..360.
};

using Quaternion = glm::quat;

/// Degrees about z, then x, then y.
Quaternion FromEulerAngles(Vec3 degrees);
/// Each within 0..360.
Vec3 EulerAnglesOf(Quaternion rotation);

struct RectOffset {
    int Left = 0, Right = 0, Top = 0, Bottom = 0;

    bool operator==(const RectOffset&) const = default;
};

struct DoubleColor {
    Color First;
    Color Second;

    /// Throws std::out_of_range for any index but 0 and 1.
    Color operator[](int index) const { return std::array{First, Second}.at(static_cast<std::size_t>(index)); }
    bool operator==(const DoubleColor&) const = default;
};

template <class T>
concept Easable = OneOf<T, float, int, Vec2, Vec3, Vec4, Quaternion, Color, Rect, RectOffset, DoubleColor>;

namespace Easing {

/// The value at `time` (0 at the start, 1 at the end) along a curve. Only `Custom` follows `motion`; without one, a
/// single number is at its end at once and everything else moves linearly.
template <Easable T>
T Ease(EaseTypes type, T from, T to, float time, const Curve* motion = nullptr,
       RotationModes rotationMode = RotationModes::Around360);

} // namespace Easing

} // namespace zephyrant
