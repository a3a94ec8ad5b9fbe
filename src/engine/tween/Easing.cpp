/*
 * Computes eased values between a start and an end. Ease packs its arguments into an Easer, whose
 * overload for the type splits the value into numbers and eases each by the given curve or by
 * Equation. Equation finds its base curve and its form from the type's place in EaseTypes, so the
 * enum and both tables must keep the same order. The Euler conversions let rotations be eased as
 * angles.
 */
#include "engine/tween/Easing.h"

#include "platform/animation/Curve.h"

#include <glm/gtc/quaternion.hpp>

namespace zephyrant {

namespace {

/// The progress of a curve's in-form at a time within 0..1.
using BaseCurve = float (*)(float);
/// A base curve applied to a begin value and a change.
using Form = float (*)(BaseCurve, float time, float begin, float change);

// A sine wave whose swing doubles with every tenth of the time. The shift by a quarter period puts
// a crest at time 1, where the value is -sin(-Pi / 2) = 1; at time 0 it is about -0.0005, not
// quite 0.
float Elastic(float time) {
    constexpr float Period = 0.3f;
    const float toEnd = time - 1;
    return -(std::pow(2.0f, toEnd * 10) * std::sin((toEnd - Period * 0.25f) * 2 * Pi / Period));
}

// One minus a bounce that is run backwards. Each arc is a parabola with its lowest point at
// `middle`, and the constants make neighbouring arcs meet at 1. At time 0.5, `left` is 0.5 and
// falls in the second arc, which gives 0.765625 and so a result of 0.234375.
float Bounce(float time) {
    const float left = 1 - time;
    const auto arc = [left](float middle, float lowest) {
        return 7.5625f * (left - middle) * (left - middle) + lowest;
    };
    if (left < 0.36363637f)
        return 1 - arc(0, 0);
    if (left < 0.72727275f)
        return 1 - arc(0.54545456f, 0.75f);
    return 1 - (left < 0.90909094f ? arc(0.8181818f, 0.9375f) : arc(0.95454544f, 0.984375f));
}

/// In the order of EaseTypes.
constexpr std::array<BaseCurve, 10> BaseCurves{
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return 1 - std::cos(t * Pi / 2); },
    [](float t) { return std::pow(2.0f, (t - 1) * 10); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    Elastic,
    [](float t) { return t * t * (t * 2.70158f - 1.70158f); },
    Bounce,
};

float In(BaseCurve curve, float time, float begin, float change) {
    return curve(time) * change + begin;
}

// The in-form played backwards and subtracted from the end: the square at time 0.25 from 0 to 1
// gives 1 - 0.75 * 0.75 = 0.4375.
float Out(BaseCurve curve, float time, float begin, float change) {
    return begin + change - curve(1 - time) * change;
}

/// Exact at and beyond both ends, where some curves are not.
float Bounded(Form form, BaseCurve curve, float time, float begin, float change) {
    if (time >= 1)
        return begin + change;
    return time <= 0 ? begin : form(curve, time, begin, change);
}

// Each half runs a whole form over half of the change, with its own time from 0 to 1. For
// QuadInOut from 0 to 10 at 0.75, the second half starts at 5, has a change of 5 and a time of
// 0.5, and gives 10 - 0.25 * 5 = 8.75.
template <Form FirstHalf, Form SecondHalf>
float Halves(BaseCurve curve, float time, float begin, float change) {
    const float half = change / 2;
    return time < 0.5f ? Bounded(FirstHalf, curve, 2 * time, begin, half)
                       : Bounded(SecondHalf, curve, 2 * time - 1, half + begin, half);
}

// In the order in which EaseTypes repeats the forms for each curve.
constexpr std::array<Form, 4> Forms{In, Out, Halves<In, Out>, Halves<Out, In>};

float Equation(EaseTypes type, float from, float to, float time) {
    // Returns the end itself, since from + (to - from) can miss it by a rounding error.
    if (time >= 1)
        return to;
    // Linear and Custom lie before QuadIn, so a Custom easing that has no curve to follow ends up
    // here as a straight line.
    if (type < EaseTypes::QuadIn || type > EaseTypes::BounceOutIn)
        return Lerp(from, to, time);
    // CubicOut is 5 places after QuadIn: 5 / 4 = 1 picks the cube and 5 % 4 = 1 picks Out.
    const auto index = static_cast<std::size_t>(type) - static_cast<std::size_t>(EaseTypes::QuadIn);
    return Bounded(Forms[index % Forms.size()], BaseCurves[index / Forms.size()], time, from, to - from);
}

/// One easing, for each type of value.
struct Easer {
    EaseTypes Type;
    float Time;
    /// Null unless it is to be followed.
    const Curve* Motion;
    RotationModes RotationMode;

    float Part(float from, float to) const {
        return Motion ? Lerp(from, to, Motion->Evaluate(Time)) : Equation(Type, from, to, Time);
    }

    // The jump to the end is made here and not in Part, which is why the types of several numbers,
    // calling Part for each, move linearly instead.
    float operator()(float from, float to) const { return Type == EaseTypes::Custom && !Motion ? to : Part(from, to); }

    int operator()(int from, int to) const {
        return TruncateToInt((*this)(static_cast<float>(from), static_cast<float>(to)));
    }

    template <glm::length_t Length>
    glm::vec<Length, float> operator()(glm::vec<Length, float> from, glm::vec<Length, float> to) const {
        for (glm::length_t part = 0; part < Length; ++part)
            from[part] = Part(from[part], to[part]);
        return from;
    }

    Color operator()(Color from, Color to) const {
        return {Part(from.R, to.R), Part(from.G, to.G), Part(from.B, to.B), Part(from.A, to.A)};
    }

    Rect operator()(const Rect& from, const Rect& to) const {
        return Rect::FromSize((*this)(from.Min, to.Min), (*this)(from.Size(), to.Size()));
    }

    RectOffset operator()(RectOffset from, RectOffset to) const {
        // The conversion to whole numbers cuts toward zero: 3.9 becomes 3.
        const glm::ivec4 eased(
            (*this)(Vec4(from.Left, from.Right, from.Top, from.Bottom), Vec4(to.Left, to.Right, to.Top, to.Bottom)));
        return {eased.x, eased.y, eased.z, eased.w};
    }

    DoubleColor operator()(const DoubleColor& from, const DoubleColor& to) const {
        return {(*this)(from.First, to.First), (*this)(from.Second, to.Second)};
    }

    // Eased as angles, a turn about y from 350 to 10 degrees goes back through 180. With a curve,
    // the components are blended by the shorter way and brought back to unit length, whatever the
    // rotation mode.
    Quaternion operator()(Quaternion from, Quaternion to) const {
        if (!Motion && RotationMode == RotationModes::Around360)
            return FromEulerAngles((*this)(EulerAnglesOf(from), EulerAnglesOf(to)));
        if (Motion && glm::dot(from, to) < 0)
            to = -to; // The same rotation, by the shorter way.
        // The constructor of glm takes w first.
        const Quaternion eased(Part(from.w, to.w), Part(from.x, to.x), Part(from.y, to.y), Part(from.z, to.z));
        return Motion ? glm::normalize(eased) : eased;
    }
};

} // namespace

// The rightmost factor acts first. EulerAnglesOf reads its angles from the matrix of this very
// product, so a new order here needs new entries there.
Quaternion FromEulerAngles(Vec3 degrees) {
    return glm::angleAxis(Radians(degrees.y), Vec3(0, 1, 0)) * glm::angleAxis(Radians(degrees.x), Vec3(1, 0, 0)) *
           glm::angleAxis(Radians(degrees.z), Vec3(0, 0, 1));
}

Vec3 EulerAnglesOf(Quaternion rotation) {
    // Turns -90 into 270, but -0.0005 into 0, so that rounding does not make a zero angle jump to
    // nearly 360.
    const auto wrapped = [](float radians) {
        constexpr float Noise = 1e-3f; // degrees below zero that still count as zero
        return Degrees(radians) < -Noise ? Degrees(radians) + 360 : std::max(Degrees(radians), 0.0f);
    };
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    // The entry holds the negative sine of x. Rounding can carry it just past 1, where asin would
    // give NaN.
    const float pitch = std::asin(std::clamp(-m[2][1], -1.0f, 1.0f));
    // Straight up or down, the other two axes are one.
    if (std::abs(m[2][1]) > 0.99999f)
        return {wrapped(pitch), wrapped(std::atan2(-m[0][2], m[0][0])), 0};
    // Both arguments of each atan2 carry the cosine of x as a factor, which is positive here and
    // so cancels out.
    return {wrapped(pitch), wrapped(std::atan2(m[2][0], m[2][2])), wrapped(std::atan2(m[0][1], m[1][1]))};
}

namespace Easing {

template <Easable T>
T Ease(EaseTypes type, T from, T to, float time, const Curve* motion, RotationModes rotationMode) {
    return Easer{type, time, type == EaseTypes::Custom ? motion : nullptr, rotationMode}(from, to);
}

// The body of the template is visible only in this file, so each type that Easable admits needs
// its instance here for other files to link.
template float Ease(EaseTypes, float, float, float, const Curve*, RotationModes);
template int Ease(EaseTypes, int, int, float, const Curve*, RotationModes);
template Vec2 Ease(EaseTypes, Vec2, Vec2, float, const Curve*, RotationModes);
template Vec3 Ease(EaseTypes, Vec3, Vec3, float, const Curve*, RotationModes);
template Vec4 Ease(EaseTypes, Vec4, Vec4, float, const Curve*, RotationModes);
template Quaternion Ease(EaseTypes, Quaternion, Quaternion, float, const Curve*, RotationModes);
template Color Ease(EaseTypes, Color, Color, float, const Curve*, RotationModes);
template Rect Ease(EaseTypes, Rect, Rect, float, const Curve*, RotationModes);
template RectOffset Ease(EaseTypes, RectOffset, RectOffset, float, const Curve*, RotationModes);
template DoubleColor Ease(EaseTypes, DoubleColor, DoubleColor, float, const Curve*, RotationModes);

} // namespace Easing

} // namespace zephyrant
