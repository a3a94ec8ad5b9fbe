#pragma once

#include "platform/render/ScreenVertex.h"

#include <optional>
#include <vector>

namespace zephyrant {

/// Leaves out what would be painted over, without a depth buffer. It is shown a picture from front to back, and
/// remembers the pixels that opaque upright rectangles have covered.
class Occlusion {
public:
    /// Starts a picture of that many pixels with nothing covered.
    void Begin(Vec2 size);

    /// Takes the triangles that lie behind all those before, and gives back the part of them that may be seen: those
    /// that are hidden are dropped, and rectangles are cut down. Only `isPlain` ones, with no texture, hide others.
    std::span<ScreenVertex> Cull(std::span<ScreenVertex> triangles, const Rect& clip, bool isPlain);

private:
    /// The pixels whose middles lie in a rectangle, far edges excluded.
    struct PixelBox {
        glm::ivec2 Low, High;
    };

    PixelBox PixelsOf(const Rect& area) const;
    /// The bounds of what is not covered of the area, or nothing when all of it is.
    std::optional<Rect> Uncovered(const Rect& area) const;
    void Cover(const Rect& area);

    glm::ivec2 size_{0};
    /// A bit for each pixel, in upright strips one word wide.
    std::vector<std::uint64_t> covered_;
};

} // namespace zephyrant
