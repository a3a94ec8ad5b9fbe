#pragma once

#include "platform/base/Application.h"
#include "platform/physics/Physics.h"

namespace zephyrant {

inline constexpr LayerMask FloorLayers{Layer::Ground,          Layer::Walls,           Layer::Platforms,
                                       Layer::OneWayPlatforms, Layer::MovingPlatforms, Layer::MovingOneWayPlatforms};
/// Units; more than the camera shows.
inline constexpr float DeepestFloor = 12;

/// Where something dropped from that point would land, if within `depth` units.
inline std::optional<Vec2> FloorBelow(Vec2 point, float depth = DeepestFloor) {
    const Vec2 fall(0, -depth);
    const auto hit = Service<Physics>().Raycast(point, fall, FloorLayers);
    return hit ? std::optional(point + fall * hit->Fraction) : std::nullopt;
}

} // namespace zephyrant
