#pragma once

#include "platform/base/Math.h"

#include <array>
#include <optional>
#include <span>
#include <vector>

namespace zephyrant {

/// One convex piece of a collider: a counter-clockwise polygon, or a circle (one point and a radius).
struct Convex {
    static constexpr int MaxPoints = 8;

    std::array<Vec2, MaxPoints> Points{};
    int Count = 0;
    float Radius = 0;

    static Convex Box(const Rect& box);
    static Convex Circle(Vec2 centre, float radius);
    /// The points may wind either way.
    static Convex Polygon(std::span<const Vec2> points);

    bool IsCircle() const { return Count == 1; }
    bool IsUprightBox() const;
    Rect Bounds() const;
};

/// A surface whose normal points up at least this much is a floor: slopes of up to 53 degrees.
inline constexpr float FloorNormalY = 0.6f;

/// Where a moving box first touches a piece.
struct Impact {
    float Fraction = 0; ///< of the motion, 0 to 1
    Vec2 Normal{0};     ///< out of the piece
};

/// Cuts a simple polygon, wound either way, into convex pieces.
std::vector<Convex> SplitIntoConvex(std::span<const Vec2> outline);

/// Nothing for no pieces.
std::optional<Rect> BoundsOf(std::span<const Convex> pieces);

bool Overlap(const Convex& a, const Convex& b);

/// Sweeps an upright box (a point, for a ray). A box that starts well inside the piece does not hit it.
std::optional<Impact> Sweep(const Rect& box, Vec2 motion, const Convex& piece);

/// The shortest move that takes the box out of the piece; nothing when they are apart.
std::optional<Vec2> Separation(const Rect& box, const Convex& piece);

} // namespace zephyrant
