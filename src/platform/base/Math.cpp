/*
 * Implements the geometry on top of a few primitives: `Rotated` goes through `Affine::From`, and
 * `RoundToInt` through the saturating `TruncateToInt`.
 */
#include "platform/base/Math.h"

#include <limits>

namespace zephyrant {

float MoveTowards(float current, float target, float maxStep) {
    return std::abs(target - current) <= maxStep ? target : current + Sign(target - current) * maxStep;
}

Vec2 MoveTowards(Vec2 current, Vec2 target, float maxStep) {
    const float distance = glm::distance(current, target);
    // The zero test keeps a negative step from dividing by zero when the target is already
    // reached.
    return distance <= maxStep || distance == 0 ? target : current + (target - current) * (maxStep / distance);
}

Vec2 Normalized(Vec2 vector) {
    constexpr float Shortest = 1e-5f;
    const float length = glm::length(vector);
    return length > Shortest ? vector / length : Vec2(0);
}

Vec2 Rotated(Vec2 vector, float degrees) {
    return Affine::From(Vec2(0), degrees, Vec2(1)).Vector(vector);
}

float AngleOf(Vec2 direction) {
    return Degrees(std::atan2(direction.y, direction.x));
}

int TruncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // Clamping comes before the cast, because casting a double beyond the range of int is
    // undefined; NaN would slip through the clamp.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

int RoundToInt(double value) {
    return TruncateToInt(std::nearbyint(value));
}

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0)
        return {{scale.x, 0}, {0, scale.y}, position};
    const float cosine = std::cos(Radians(degrees));
    const float sine = std::sin(Radians(degrees));
    return {Vec2(cosine, sine) * scale.x, Vec2(-sine, cosine) * scale.y, position};
}

Rect Affine::Bounds(const Rect& rect) const {
    // Each axis of the box sums the absolute shares of both edges: 2 by 1 turned by 90 degrees
    // gives 1 by 2.
    return Rect::FromCenter(Point(rect.Center()), glm::abs(X * rect.Width()) + glm::abs(Y * rect.Height()));
}

Affine Affine::Inverse() const {
    Affine inverse;
    if (const float determinant = Determinant(); determinant != 0)
        inverse = {Vec2(Y.y, -X.y) / determinant, Vec2(-Y.x, X.x) / determinant};
    // Needs the inverted axes first: scale 2 with origin (4, 0) gives axes of 0.5 and origin (-2,
    // 0).
    inverse.Origin = -inverse.Vector(Origin);
    return inverse;
}

} // namespace zephyrant
