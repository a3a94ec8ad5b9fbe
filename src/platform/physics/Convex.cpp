/*
 * Builds convex pieces, cuts outlines into them, and tests them for contact. Points run
 * counter-clockwise, and the face tests rely on that for outward normals. Overlap compares two
 * pieces through Box2D's distance routine, while Sweep and Separation take an upright box and
 * share ForEachFace, which grows the piece by the box so that only the box's centre need be
 * tested.
 */
#include "platform/physics/Convex.h"

#include <algorithm>
#include <box2d/b2_distance.h>
#include <cmath>
#include <limits>

namespace zephyrant {
namespace {

constexpr float Infinity = std::numeric_limits<float>::infinity();
/// Units. A box this little inside a piece is there by rounding, and still counts as touching it from outside.
constexpr float RoundingDepth = 0.004f;
constexpr float SmallestTurn = 1e-5f;

using Outline = std::vector<Vec2>;

/// Positive when a, b, c turn to the left.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
    // Twice the signed area of the triangle: (0, 0), (1, 0), (1, 1) gives 1.
    return (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
}

bool IsClockwise(std::span<const Vec2> points) {
    float area = 0;
    // Adds up a fan of triangles from the first point. The signs cancel outside the outline, so
    // dented outlines work too; fewer than three points count as not clockwise.
    for (size_t i = 2; i < points.size(); ++i)
        area += Turn(points[0], points[i - 1], points[i]);
    return area < 0;
}

float TurnAt(const Outline& outline, size_t i) {
    const size_t count = outline.size();
    // Adding count before the remainder keeps the unsigned index from wrapping below zero: for i =
    // 0 of 4 the previous corner is 3.
    return Turn(outline[(i + count - 1) % count], outline[i], outline[(i + 1) % count]);
}

void DropStraightCorners(Outline& outline) {
    // Runs from the end, so that an erasure shifts only corners already examined. A repeated point
    // has no turn and is dropped too.
    for (size_t i = outline.size(); i-- > 0;)
        if (std::abs(TurnAt(outline, i)) < SmallestTurn)
            outline.erase(outline.begin() + std::ptrdiff_t(i));
}

bool IsConvex(const Outline& outline) {
    for (size_t i = 0; i < outline.size(); ++i)
        if (TurnAt(outline, i) < 0)
            return false;
    return true;
}

/// The triangle at a corner, when it can be cut off the outline.
std::optional<Convex> EarAt(const Outline& outline, size_t i) {
    const size_t count = outline.size();
    const std::array ear{outline[(i + count - 1) % count], outline[i], outline[(i + 1) % count]};
    if (TurnAt(outline, i) <= 0)
        return std::nullopt;
    // Visits every corner but the ear's own three: with 5 corners, k is 2 and 3.
    for (size_t k = 2; k + 1 < count; ++k) {
        const Vec2 point = outline[(i + k) % count];
        // A point on the ear's edge blocks it as well: cutting there would leave an outline that
        // touches itself.
        if (Turn(ear[0], ear[1], point) >= 0 && Turn(ear[1], ear[2], point) >= 0 && Turn(ear[2], ear[0], point) >= 0)
            return std::nullopt;
    }
    return Convex::Polygon(ear);
}

// The faces touch the circle and the corners stand out by about 8% of the radius, so a box may
// meet a corner slightly early.
Convex OctagonAround(const Convex& circle) {
    constexpr float Short = 0.4142f; // tan(22.5 degrees)
    Convex octagon{
        {{{1, -Short}, {1, Short}, {Short, 1}, {-Short, 1}, {-1, Short}, {-1, -Short}, {-Short, -1}, {Short, -1}}}, 8};
    for (Vec2& point : octagon.Points)
        point = circle.Points[0] + point * circle.Radius;
    return octagon;
}

/// Visits each face of the piece grown by the box, with the box centre's distance in front of that face. Level and
/// upright faces come last. The visitor returns false to stop.
template <class Visitor>
bool ForEachFace(const Rect& box, const Convex& shape, Visitor&& visit) {
    const Convex piece = shape.IsCircle() ? OctagonAround(shape) : shape;
    const Vec2 half = box.Size() * 0.5f;
    for (int i = 0; i < piece.Count; ++i) {
        const Vec2 edge = piece.Points[(i + 1) % piece.Count] - piece.Points[i];
        // Level and upright edges are left to the bounds below, and an edge of no length has no
        // normal.
        if (edge.x == 0 || edge.y == 0)
            continue;
        const Vec2 normal = Normalized(Vec2{edge.y, -edge.x});
        // How far the box extends along the normal: half sizes (1, 2) and normal (0.6, 0.8) give
        // 0.6 + 1.6 = 2.2.
        const float reach = std::abs(normal.x) * half.x + std::abs(normal.y) * half.y;
        if (!visit(normal, glm::dot(normal, box.Center() - piece.Points[i]) - reach))
            return false;
    }
    // The bounds stand for the box's own four faces, needed even where the piece has only slanted
    // edges.
    const Rect bounds = piece.Bounds();
    return visit({1, 0}, box.Min.x - bounds.Max.x) && visit({-1, 0}, bounds.Min.x - box.Max.x) &&
           visit({0, -1}, bounds.Min.y - box.Max.y) && visit({0, 1}, box.Min.y - bounds.Max.y);
}

} // namespace

Convex Convex::Box(const Rect& box) {
    return {{{box.Min, {box.Max.x, box.Min.y}, box.Max, {box.Min.x, box.Max.y}}}, 4};
}

Convex Convex::Circle(Vec2 centre, float radius) {
    return {{{centre}}, 1, radius};
}

Convex Convex::Polygon(std::span<const Vec2> points) {
    Convex piece{.Count = std::min(int(points.size()), MaxPoints)};
    std::copy_n(points.begin(), piece.Count, piece.Points.begin());
    if (IsClockwise(points))
        std::reverse(piece.Points.begin(), piece.Points.begin() + piece.Count);
    return piece;
}

bool Convex::IsUprightBox() const {
    const auto isStraight = [this](int from, int to) {
        return Points[from].x == Points[to].x || Points[from].y == Points[to].y;
    };
    return Count == 4 && isStraight(0, 1) && isStraight(1, 2) && isStraight(2, 3) && isStraight(3, 0);
}

Rect Convex::Bounds() const {
    Rect bounds{Points[0], Points[0]};
    for (int i = 1; i < Count; ++i)
        bounds = bounds.Including(Points[i]);
    return bounds.Expanded(Radius);
}

std::optional<Rect> BoundsOf(std::span<const Convex> pieces) {
    std::optional<Rect> all;
    for (const Convex& piece : pieces) {
        const Rect one = piece.Bounds();
        all = all ? all->Including(one.Min).Including(one.Max) : one;
    }
    return all;
}

// Cuts off ears until a convex rest remains. The L of (0, 0), (2, 0), (2, 1), (1, 1), (1, 2), (0,
// 2) loses the corners (2, 0) and then (2, 1), giving two triangles and a quadrilateral. The
// result is empty when the outline encloses no area.
std::vector<Convex> SplitIntoConvex(std::span<const Vec2> outline) {
    Outline rest(outline.begin(), outline.end());
    if (IsClockwise(rest))
        std::reverse(rest.begin(), rest.end());
    std::vector<Convex> pieces;
    for (DropStraightCorners(rest); rest.size() >= 3; DropStraightCorners(rest)) {
        if (rest.size() <= Convex::MaxPoints && IsConvex(rest)) {
            pieces.push_back(Convex::Polygon(rest));
            break;
        }
        size_t corner = 0;
        while (corner < rest.size() && !EarAt(rest, corner))
            ++corner;
        if (corner == rest.size())
            return {}; // the outline crosses itself
        pieces.push_back(*EarAt(rest, corner));
        rest.erase(rest.begin() + std::ptrdiff_t(corner));
    }
    return pieces;
}

bool Overlap(const Convex& a, const Convex& b) {
    std::array<b2Vec2, Convex::MaxPoints> pointsA;
    std::array<b2Vec2, Convex::MaxPoints> pointsB;
    const auto toBox2D = [](Vec2 point) { return b2Vec2(point.x, point.y); };
    std::transform(a.Points.begin(), a.Points.end(), pointsA.begin(), toBox2D);
    std::transform(b.Points.begin(), b.Points.end(), pointsB.begin(), toBox2D);

    b2DistanceInput input;
    // The proxies keep pointers to these arrays, which must outlive the distance call.
    input.proxyA.Set(pointsA.data(), a.Count, a.Radius);
    input.proxyB.Set(pointsB.data(), b.Count, b.Radius);
    input.transformA.SetIdentity();
    input.transformB.SetIdentity();
    // Without the radii a circle would be measured as its bare centre.
    input.useRadii = true;
    b2SimplexCache cache{};
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    return output.distance < 1e-4f;
}

// The box hits when it has passed the last face it enters before leaving any. A box from x = 0 to
// 1 moving by (4, 0) towards a piece from 3 to 5 is 2 in front of the left face, so the fraction
// is 2 / 4 = 0.5.
std::optional<Impact> Sweep(const Rect& box, Vec2 motion, const Convex& piece) {
    Impact entry{-Infinity};
    float entryDistance = -Infinity;
    float exit = 1;
    const bool mayHit = ForEachFace(box, piece, [&](Vec2 normal, float distance) {
        const float approach = -glm::dot(normal, motion);
        // Motion along a face never crosses it, so the box must already be behind it; one that
        // exactly touches slides past.
        if (std::abs(approach) < 1e-7f)
            return distance < 0;
        const float fraction = distance / approach;
        if (approach < 0) {
            exit = std::min(exit, fraction);
        } else if (fraction >= entry.Fraction) {
            entry = {fraction, normal};
            entryDistance = distance;
        }
        return true;
    });
    entry.Fraction = std::max(entry.Fraction, 0.0f);
    // With no motion entryDistance stays at minus infinity, so a box at rest hits nothing. A start
    // 0.003 deep counts as a hit at fraction 0, one 0.01 deep does not.
    if (!mayHit || entry.Fraction >= exit || entryDistance < -RoundingDepth)
        return std::nullopt;
    return entry;
}

// The shortest push that frees the box: 0.2 deep under the top face and 0.5 from the side gives
// (0, 0.2). A box that merely touches gets none.
std::optional<Vec2> Separation(const Rect& box, const Convex& piece) {
    float depth = Infinity;
    Vec2 direction{0};
    const bool inside = ForEachFace(box, piece, [&](Vec2 normal, float distance) {
        if (-distance <= depth) {
            depth = -distance;
            direction = normal;
        }
        return distance < 0;
    });
    return inside ? std::optional(direction * depth) : std::nullopt;
}

} // namespace zephyrant
