#pragma once

#include "platform/render/ScreenVertex.h"

#include <optional>
#include <vector>

namespace zephyrant {

/// What a draw call fills its triangles with.
enum class TriangleFill : std::uint8_t {
    Plain,    ///< Their colours alone.
    Textured, ///< A texture, which may be see-through.
    Solid,    ///< A texture that is opaque wherever the triangles read it.
};

/// Leaves out what would be painted over, without a depth buffer. It is shown a picture from front to back, and
/// remembers the pixels that opaque upright rectangles have covered.
class Occlusion {
public:
    /// Starts a picture of that many pixels with nothing covered.
    void Begin(Vec2 size);

    /// Takes the triangles that lie behind all those before, and appends to `seen` the part of them that may be seen,
    /// in their order: those that are hidden are dropped, and rectangles are cut down; a large one of one plain colour
    /// becomes the pieces around what hides its middle. Only opaque rectangles that are plain or solid hide others.
    void Cull(std::span<const ScreenVertex> triangles, const Rect& clip, TriangleFill fill,
              std::vector<ScreenVertex>& seen);

private:
    /// The pixels whose middles lie in a rectangle, far edges excluded.
    struct PixelBox {
        glm::ivec2 Low, High;
    };

    /// A bit for each pixel that is covered, in upright strips one word wide.
    using Mask = std::vector<std::uint64_t>;

    PixelBox PixelsOf(const Rect& area) const;
    /// The bounds of what is not covered of the area, or nothing when all of it is.
    std::optional<Rect> Uncovered(const Mask& mask, const Rect& area) const;
    /// The part of a rectangle that may be seen, or nothing when all of it is covered.
    std::optional<Rect> Seen(const Mask& mask, const Rect& area, const Rect& clip) const;
    /// Fills `pieces_` with what may be seen of the area, in rectangles along bands and strips that do not overlap.
    void Split(const Rect& area, const Rect& clip);
    void Cover(Mask& mask, const Rect& area);

    glm::ivec2 size_{0};
    /// Covered by whatever hides, and by plain rectangles alone.
    Mask hidden_, underPlain_;
    /// Scratch space of Split.
    std::vector<Rect> pieces_;
};

} // namespace zephyrant
