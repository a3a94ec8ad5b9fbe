#pragma once

#include "platform/base/Math.h"

#include <span>
#include <vector>

namespace zephyrant {

enum class Surface { Floor, Wall, Ceiling };

/// A straight stretch where ground meets air. The ground is on its right, so floors run left to right.
struct Shore {
    Vec2 From{0};
    Vec2 To{0};
    Surface Kind = Surface::Floor;
    /// Whether a floor ends in a drop there, rather than in more floor or a rising wall.
    bool DropsAtStart = false;
    bool DropsAtEnd = false;

    Rect Bounds() const { return Rect{From, From}.Including(To); }
    float DistanceTo(Vec2 point) const;
    /// Only for floors and ceilings.
    float HeightAt(float x) const { return From.y + (To.y - From.y) * (x - From.x) / (To.x - From.x); }
};

/// Pieces of ground taken as one mass: where they touch or overlap there is no shore.
class Landmass {
public:
    using Polygon = std::vector<Vec2>;

    /// The pieces are simple polygons, wound either way. Ground that reaches the edge of `world` goes on beyond it.
    Landmass(std::vector<Polygon> pieces, const Rect& world);

    const std::vector<Shore>& Shores() const { return shores_; }
    bool Contains(Vec2 point) const;
    /// Whether the point is in the ground and further than `margin` from every shore.
    bool Buries(Vec2 point, float margin) const;
    /// A rectangle within `view` that holds all the air in it; empty when there is only ground.
    Rect AirWithin(const Rect& view) const;
    /// Convex polygons that cover the ground, none crossing a line of a square grid of that step.
    std::vector<Polygon> Cells(float step) const;

private:
    void TraceEdge(std::size_t piece, Vec2 from, Vec2 to, const Rect& world);
    void JoinStraightShores();
    void MarkDrops();

    std::vector<Polygon> pieces_;
    std::vector<Shore> shores_;
};

} // namespace zephyrant
