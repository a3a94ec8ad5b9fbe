#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zephyrant {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;

inline constexpr float Pi = std::numbers::pi_v<float>;

constexpr float Radians(float degrees) {
    return degrees * (Pi / 180);
}

constexpr float Degrees(float radians) {
    return radians * (180 / Pi);
}

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// -1 below zero, otherwise 1.
constexpr float Sign(float value) {
    return value < 0 ? -1.0f : 1.0f;
}

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float blend) {
    return from + (to - from) * blend;
}

/// The blend is clamped to 0..1.
template <class T>
constexpr T Lerp(const T& from, const T& to, float blend) {
    return LerpUnclamped(from, to, Clamp01(blend));
}

/// Moves by at most `maxStep` and never past the target.
float MoveTowards(float current, float target, float maxStep);
Vec2 MoveTowards(Vec2 current, Vec2 target, float maxStep);

/// The unit vector, or zero for a vector too short to have a direction.
Vec2 Normalized(Vec2 vector);
/// Turned anticlockwise.
Vec2 Rotated(Vec2 vector, float degrees);
/// Degrees anticlockwise from the x axis.
float AngleOf(Vec2 direction);

/// Toward zero; saturates at the ends of the range, and NaN gives 0.
int TruncateToInt(double value);
/// To the nearest integer with ties to even; saturates like TruncateToInt.
int RoundToInt(double value);

/// An axis-aligned rectangle between two corners.
struct Rect {
    Vec2 Min{0};
    Vec2 Max{0};

    static Rect FromSize(Vec2 min, Vec2 size) { return {min, min + size}; }
    static Rect FromCenter(Vec2 center, Vec2 size) { return {center - size / 2.0f, center + size / 2.0f}; }

    float Width() const { return Max.x - Min.x; }
    float Height() const { return Max.y - Min.y; }
    Vec2 Size() const { return Max - Min; }
    Vec2 Center() const { return (Min + Max) / 2.0f; }
    bool IsEmpty() const { return Max.x <= Min.x || Max.y <= Min.y; }

    bool Contains(Vec2 p) const { return p.x >= Min.x && p.x <= Max.x && p.y >= Min.y && p.y <= Max.y; }
    bool Overlaps(const Rect& o) const {
        return Min.x < o.Max.x && o.Min.x < Max.x && Min.y < o.Max.y && o.Min.y < Max.y;
    }

    Rect Moved(Vec2 offset) const { return {Min + offset, Max + offset}; }
    Rect Expanded(float margin) const { return {Min - margin, Max + margin}; }
    Rect Including(Vec2 point) const { return {glm::min(Min, point), glm::max(Max, point)}; }
    Rect Intersection(const Rect& other) const { return {glm::max(Min, other.Min), glm::min(Max, other.Max)}; }

    bool operator==(const Rect&) const = default;
};

/// A 2D affine map: where the two unit axes and the origin go.
struct Affine {
    Vec2 X{1, 0};
    Vec2 Y{0, 1};
    Vec2 Origin{0};

    /// Scales, then turns anticlockwise, then moves.
    static Affine From(Vec2 position, float degrees, Vec2 scale);

    Vec2 Vector(Vec2 vector) const { return X * vector.x + Y * vector.y; }
    Vec2 Point(Vec2 point) const { return Vector(point) + Origin; }
    /// The smallest rectangle around the mapped one.
    Rect Bounds(const Rect& rect) const;
    /// Negative when the map mirrors.
    float Determinant() const { return X.x * Y.y - X.y * Y.x; }
    /// A map that flattens has no inverse; only its movement is then undone.
    Affine Inverse() const;

    /// The map that applies `inner` first.
    Affine operator*(const Affine& inner) const { return {Vector(inner.X), Vector(inner.Y), Point(inner.Origin)}; }
    bool operator==(const Affine&) const = default;
};

} // namespace zephyrant
