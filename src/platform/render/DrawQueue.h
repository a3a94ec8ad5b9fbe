#pragma once

#include "platform/render/GlObject.h"
#include "platform/render/Occlusion.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace zephyrant {

/// Gathers triangles into as few draw calls as give the same picture: what is hidden is left out, and triangles
/// join an earlier call of their kind whenever nothing queued since then lies where they do. Needs a window.
class DrawQueue {
public:
    /// Beyond this many calls in a flush, plain triangles are drawn along with textured ones, at the price of those.
    static constexpr std::size_t CallBudget = 26;

    DrawQueue();

    /// Of the target, in pixels.
    void SetSize(Vec2 size) { size_ = size; }
    /// Three vertices a triangle. A `texture` of 0 fills them with their colours alone. One that `isSolid` is opaque
    /// wherever the triangles read it, so that they hide what lies behind them.
    void Add(unsigned texture, const Rect& clip, std::span<const ScreenVertex> triangles, bool isSolid = false);
    /// Draws into the bound target and returns the number of draw calls.
    int Flush();

private:
    static constexpr int GridSide = 64;
    /// The cells of a coarse grid over the target that something touches, one bit each.
    using Footprint = std::array<std::uint64_t, GridSide>;

    /// What one call of Add queued.
    struct Item {
        unsigned Texture = 0;
        bool IsSolid = false;
        Rect Clip;
        /// Its part of `queued_`, and once the hidden is left out, of `seen_`.
        std::size_t Begin = 0, End = 0;
    };

    struct Batch {
        unsigned Texture = 0;
        Rect Clip;
        Footprint Touched{};
        std::vector<ScreenVertex> Vertices;
    };

    void LeaveOutHidden();
    void Gather(const Item& item);
    void Mark(Footprint& footprint, const Rect& area) const;
    Batch& BatchFor(unsigned texture, const Rect& clip, const Footprint& footprint);
    /// Joins the two successive batches that cost least as one. False when no two can be joined.
    bool JoinCheapest();
    void Draw(const Batch& batch) const;

    GlObject layout_{GlObject::Kind::VertexArray};
    GlObject buffer_{GlObject::Kind::Buffer};
    Vec2 size_{1};
    std::vector<Item> items_;
    std::vector<ScreenVertex> queued_;
    std::vector<ScreenVertex> seen_;
    Occlusion occlusion_;
    /// Those beyond `used_` are kept for their memory.
    std::vector<Batch> batches_;
    std::size_t used_ = 0;
};

} // namespace zephyrant
