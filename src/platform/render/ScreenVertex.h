#pragma once

#include "platform/base/Math.h"

#include <array>
#include <cstdint>
#include <span>

namespace zephyrant {

struct ScreenVertex {
    Vec2 Position; ///< Pixels from the bottom left.
    Vec2 Uv;
    std::array<std::uint8_t, 4> Tint; ///< Premultiplied; without alpha it adds light.
    float Flash;
};

inline Rect BoundsOf(std::span<const ScreenVertex, 3> triangle) {
    const Vec2 first = triangle[0].Position;
    return Rect{first, first}.Including(triangle[1].Position).Including(triangle[2].Position);
}

} // namespace zephyrant
