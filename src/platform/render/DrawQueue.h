#pragma once

#include "platform/base/Math.h"
#include "platform/render/GlObject.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace zephyrant {

struct ScreenVertex {
    Vec2 Position; ///< Pixels from the bottom left.
    Vec2 Uv;
    std::array<std::uint8_t, 4> Tint; ///< Premultiplied; without alpha it adds light.
    float Flash;
};

/// Gathers triangles into as few draw calls as give the same picture: triangles join an earlier call of their kind
/// whenever nothing queued since then lies where they do. Needs a window.
class DrawQueue {
public:
    DrawQueue();

    /// Forgets what is queued and takes the size of the target, in pixels.
    void Begin(Vec2 size);
    /// Three vertices a triangle. A `texture` of 0 fills them with their colours alone.
    void Add(unsigned texture, const Rect& clip, std::span<const ScreenVertex> triangles);
    /// Draws into the bound target and returns the number of draw calls.
    int Flush();

private:
    static constexpr int GridSide = 64;
    /// The cells of a coarse grid over the target that something touches, one bit each.
    using Footprint = std::array<std::uint64_t, GridSide>;

    struct Batch {
        unsigned Texture = 0;
        Rect Clip;
        Footprint Touched{};
        std::vector<ScreenVertex> Vertices;
    };

    void Mark(Footprint& footprint, const Rect& area) const;
    Batch& BatchFor(unsigned texture, const Rect& clip, const Footprint& footprint);
    void Draw(const Batch& batch) const;

    GlObject layout_{GlObject::Kind::VertexArray};
    GlObject buffer_{GlObject::Kind::Buffer};
    Vec2 size_{1};
    /// Those beyond `used_` are kept for their memory.
    std::vector<Batch> batches_;
    std::size_t used_ = 0;
    std::vector<ScreenVertex> visible_;
};

} // namespace zephyrant
