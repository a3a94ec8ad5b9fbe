#pragma once

#include "platform/render/Batcher.h"
#include "platform/scenery/Theme.h"

namespace zephyrant {

/// What a level lays out for its theme to dress, in world units.
struct TerrainPlan {
    struct Prop {
        Figure Art;
        Affine Place;
    };

    Rect World;
    std::vector<Landmass::Polygon> Ground;
    /// One-way ledges; only their top edge shows.
    std::vector<Rect> Ledges;
    /// From back to front.
    std::vector<Prop> Props;
    /// Where nothing is scattered.
    std::vector<Rect> Clearings;
};

/// A level's terrain as it is drawn, worked out once. What is scattered depends only on where it stands, so editing
/// one end of a level leaves the other as it was.
class Dressing {
public:
    struct Stamp {
        Sprite Art;
        Affine Place;
        Color Tint;
        /// The share of the sprite's width that shows, from and to; less than all at the ends of a strip.
        Vec2 Span{0, 1};
        Rect Bounds;
    };

    Dressing(const TerrainPlan& plan, const Theme& theme);

    void Draw(Batcher& batcher, const Rect& view) const;
    const Landmass& Land() const { return land_; }
    /// What stands behind the ground: placed props, scattered ones, and ledges.
    const std::vector<Stamp>& Props() const { return props_; }

private:
    class Tailor;

    struct Cell {
        std::vector<MeshVertex> Corners;
        Rect Bounds;
    };

    Landmass land_;
    std::vector<Stamp> props_;
    std::vector<Cell> fill_;
    std::vector<Stamp> trims_;
};

} // namespace zephyrant
