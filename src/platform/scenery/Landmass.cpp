/*
 * Turns loose polygons into one mass of ground and works out where that mass meets air.
 * Construction winds the polygons one way, cuts their edges wherever an outline meets them, keeps
 * the stretches with air on their left, joins the straight ones and then marks where floors drop.
 * Nothing changes afterwards: the pieces tell what is inside, and the shores tell how near the
 * surface is. For filling, the pieces are sliced along a grid into convex cells.
 */
#include "platform/scenery/Landmass.h"

namespace zephyrant {
namespace {

using Polygon = Landmass::Polygon;

/// Units; points closer than this are the same, and a narrower crack between two pieces is no crack.
constexpr float Tolerance = 0.02f;
/// An edge is a floor or a ceiling up to a slope of about 55 degrees.
constexpr float LeastLevelness = 0.57f;

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

bool Coincide(Vec2 a, Vec2 b) {
    return glm::distance(a, b) < Tolerance;
}

void ForEachEdge(const Polygon& polygon, auto visit) {
    for (std::size_t i = 0; i < polygon.size(); ++i)
        visit(polygon[i], polygon[(i + 1) % polygon.size()]);
}

// Casts a ray straight up and flips the answer at each edge above the point, so an odd count means
// inside; the winding does not matter. The strict comparison on both ends also leaves out upright
// edges, for which HeightAt would divide by zero.
bool Encloses(const Polygon& polygon, Vec2 point) {
    bool inside = false;
    ForEachEdge(polygon, [&](Vec2 a, Vec2 b) {
        if ((a.x > point.x) != (b.x > point.x) && Shore{a, b}.HeightAt(point.x) > point.y)
            inside = !inside;
    });
    return inside;
}

bool AnyEncloses(std::span<const Polygon> polygons, Vec2 point) {
    return std::ranges::any_of(polygons, [&](const Polygon& polygon) { return Encloses(polygon, point); });
}

// With y upwards a positive sum means counter-clockwise. Reversing those pieces puts the ground on
// the right of every edge, which TraceEdge and KindOf rely on.
void WindClockwise(Polygon& polygon) {
    float doubleArea = 0;
    ForEachEdge(polygon, [&](Vec2 a, Vec2 b) { doubleArea += Cross(a, b); });
    if (doubleArea > 0)
        std::ranges::reverse(polygon);
}

Surface KindOf(Vec2 direction) {
    if (std::abs(direction.x) < LeastLevelness)
        return Surface::Wall;
    return direction.x > 0 ? Surface::Floor : Surface::Ceiling;
}

/// The distances along a line at which the pieces' outlines cross or touch it, sorted, with both its ends.
std::vector<float> Meetings(std::span<const Polygon> pieces, Vec2 from, Vec2 direction, float length) {
    std::vector<float> distances{0, length};
    const auto add = [&](Vec2 point) {
        const float distance = glm::dot(point - from, direction);
        if (distance > 0 && distance < length)
            distances.push_back(distance);
    };
    for (const Polygon& piece : pieces) {
        ForEachEdge(piece, [&](Vec2 a, Vec2 b) {
            // The direction has unit length, so these are signed distances from the line. A corner
            // within Tolerance is added as it stands, which also catches edges lying along the
            // line. Each edge tests only its first corner, since the next edge tests the other.
            // Near-duplicates may result; TraceEdge skips the tiny stretches between them.
            const float sideA = Cross(direction, a - from);
            const float sideB = Cross(direction, b - from);
            if (std::abs(sideA) < Tolerance)
                add(a);
            else if (sideA * sideB < 0)
                add(Lerp(a, b, sideA / (sideA - sideB)));
        });
    }
    std::ranges::sort(distances);
    return distances;
}

/// The part of a convex polygon at or above a height (`side` 1), or at or below it (-1).
Polygon Cut(const Polygon& polygon, float height, float side) {
    Polygon kept;
    ForEachEdge(polygon, [&](Vec2 a, Vec2 b) {
        // A corner exactly at the height counts as kept and makes the product zero, so it is not
        // added again as a crossing. With -1 and 3 the crossing lies at -1 / -4, a quarter of the
        // way along.
        const float overA = (a.y - height) * side;
        const float overB = (b.y - height) * side;
        if (overA >= 0)
            kept.push_back(a);
        if (overA * overB < 0)
            kept.emplace_back(Lerp(a.x, b.x, overA / (overA - overB)), height);
    });
    return kept;
}

/// Where a piece is cut into upright slabs: at its corners and at the grid's lines.
std::vector<float> SlabEdges(const Polygon& piece, float step) {
    std::vector<float> edges;
    for (const Vec2 corner : piece)
        edges.push_back(corner.x);
    const auto [left, right] = std::ranges::minmax(edges);
    // For a piece from 3 to 9 and a step of 4 this adds 4 and 8. The step must be above zero.
    for (int line = TruncateToInt(std::ceil(left / step)); static_cast<float>(line) * step < right; ++line)
        edges.push_back(static_cast<float>(line) * step);
    std::ranges::sort(edges);
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    return edges;
}

/// The trapezoids of a piece between two upright lines that have none of its corners between them.
std::vector<Polygon> Trapezoids(const Polygon& piece, float left, float right) {
    const float middle = (left + right) / 2;
    std::vector<Shore> crossing;
    ForEachEdge(piece, [&](Vec2 a, Vec2 b) {
        if ((a.x > middle) != (b.x > middle))
            crossing.push_back({a, b});
    });
    // No corner lies between the two lines, so the order at the middle holds across the slab. From
    // the bottom up the edges enter and leave the ground in turn: heights 0, 2, 5 and 7 give
    // ground from 0 to 2 and from 5 to 7.
    std::ranges::sort(crossing, {}, [&](const Shore& edge) { return edge.HeightAt(middle); });

    std::vector<Polygon> trapezoids;
    for (std::size_t i = 0; i + 1 < crossing.size(); i += 2) {
        const Shore& low = crossing[i];
        const Shore& high = crossing[i + 1];
        trapezoids.push_back({{left, low.HeightAt(left)},
                              {right, low.HeightAt(right)},
                              {right, high.HeightAt(right)},
                              {left, high.HeightAt(left)}});
    }
    return trapezoids;
}

void SliceIntoRows(const Polygon& trapezoid, float step, std::vector<Polygon>& cells) {
    const auto [lowest, highest] = std::ranges::minmax(trapezoid, {}, [](Vec2 corner) { return corner.y; });
    // Flooring keeps rows right below zero: from -1 to 5 with a step of 4, the rows start at -4, 0
    // and 4.
    for (int row = TruncateToInt(std::floor(lowest.y / step)); static_cast<float>(row) * step < highest.y; ++row) {
        const float bottom = static_cast<float>(row) * step;
        if (Polygon cell = Cut(Cut(trapezoid, bottom, 1), bottom + step, -1); cell.size() >= 3)
            cells.push_back(std::move(cell));
    }
}

} // namespace

float Shore::DistanceTo(Vec2 point) const {
    // The two ends must differ, or this divides by zero.
    const Vec2 span = To - From;
    return glm::distance(point, Lerp(From, To, glm::dot(point - From, span) / glm::dot(span, span)));
}

Landmass::Landmass(std::vector<Polygon> pieces, const Rect& world) : pieces_(std::move(pieces)) {
    std::erase_if(pieces_, [](const Polygon& piece) { return piece.size() < 3; });
    std::ranges::for_each(pieces_, WindClockwise);
    for (std::size_t piece = 0; piece < pieces_.size(); ++piece)
        ForEachEdge(pieces_[piece], [&](Vec2 from, Vec2 to) { TraceEdge(piece, from, to, world); });
    // Joining comes before marking, because a joined shore keeps only the flags of its first part.
    JoinStraightShores();
    MarkDrops();
}

bool Landmass::Contains(Vec2 point) const {
    return AnyEncloses(pieces_, point);
}

// Ground cut off by the world's edge has no shore there, so a point close to that edge can still
// count as buried.
bool Landmass::Buries(Vec2 point, float margin) const {
    return Contains(point) &&
           std::ranges::all_of(shores_, [&](const Shore& shore) { return shore.DistanceTo(point) > margin; });
}

Rect Landmass::AirWithin(const Rect& view) const {
    // The air's outline is made of shores and of the view's own edges.
    Rect air{view.Max, view.Min};
    for (const Vec2 corner : {view.Min, view.Max, Vec2(view.Min.x, view.Max.y), Vec2(view.Max.x, view.Min.y)}) {
        // The nudge towards the centre tests a point just inside the view rather than one that may
        // lie right on an outline.
        if (!Contains(glm::mix(corner, view.Center(), 1e-4f)))
            air = air.Including(corner);
    }
    for (const Shore& shore : shores_) {
        // A level floor's bounds have no height; expanding them gives the intersection some area.
        if (const Rect part = shore.Bounds().Expanded(Tolerance).Intersection(view); !part.IsEmpty())
            air = air.Including(part.Min).Including(part.Max);
    }
    return air;
}

std::vector<Polygon> Landmass::Cells(float step) const {
    std::vector<Polygon> cells;
    // Each piece is sliced by itself, so cells of overlapping pieces overlap too.
    for (const Polygon& piece : pieces_) {
        const std::vector<float> edges = SlabEdges(piece, step);
        for (std::size_t i = 1; i < edges.size(); ++i) {
            for (const Polygon& trapezoid : Trapezoids(piece, edges[i - 1], edges[i]))
                SliceIntoRows(trapezoid, step, cells);
        }
    }
    return cells;
}

void Landmass::TraceEdge(std::size_t piece, Vec2 from, Vec2 to, const Rect& world) {
    const Vec2 direction = Normalized(to - from);
    const Vec2 outward = Vec2(-direction.y, direction.x) * Tolerance;
    const std::vector<float> meetings = Meetings(pieces_, from, direction, glm::distance(from, to));
    for (std::size_t i = 1; i < meetings.size(); ++i) {
        const Shore stretch{from + direction * meetings[i - 1], from + direction * meetings[i], KindOf(direction)};
        const Vec2 middle = (stretch.From + stretch.To) / 2.0f;
        // Looks just past the middle of the stretch. If a block stands on a floor from 4 to 6, the
        // floor's stretch there finds ground and is dropped, while those on either side stay. A
        // crack narrower than the probe finds the neighbour and vanishes as well.
        if (Coincide(stretch.From, stretch.To) || !world.Contains(middle + outward) || Contains(middle + outward))
            continue;
        // Overlapping pieces can share a shore; the first of them has it.
        if (!AnyEncloses(std::span(pieces_).first(piece), middle - outward))
            shores_.push_back(stretch);
    }
}

void Landmass::JoinStraightShores() {
    for (std::size_t i = 0; i < shores_.size();) {
        const Shore shore = shores_[i];
        const auto previous = std::ranges::find_if(shores_, [&](const Shore& other) {
            // The second test stops two shores that run there and back from joining into one
            // without length, and keeps DistanceTo from dividing by zero.
            return Coincide(other.To, shore.From) && !Coincide(other.From, shore.To) &&
                   Shore{other.From, shore.To}.DistanceTo(shore.From) < Tolerance;
        });
        if (previous == shores_.end()) {
            ++i;
            continue;
        }
        // Floors from 0 to 4 and from 4 to 10 become one from 0 to 10. The index stays put, since
        // the next shore slides into the erased place.
        previous->To = shore.To;
        shores_.erase(shores_.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void Landmass::MarkDrops() {
    for (Shore& first : shores_) {
        for (Shore& second : shores_) {
            // A right turn bends the outline around the ground: a floor (1, 0) followed by a wall
            // going down (0, -1) gives -1, a drop, while a rising wall (0, 1) gives 1. A floor
            // that stops at the world's edge has no shore after it and gets no mark.
            const bool turnsInward = Cross(first.To - first.From, second.To - second.From) < 0;
            if (!turnsInward || !Coincide(first.To, second.From))
                continue;
            first.DropsAtEnd |= first.Kind == Surface::Floor && second.Kind != Surface::Floor;
            second.DropsAtStart |= second.Kind == Surface::Floor && first.Kind != Surface::Floor;
        }
    }
}

} // namespace zephyrant
