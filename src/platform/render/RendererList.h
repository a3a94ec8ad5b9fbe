#pragma once

#include "platform/render/Renderer.h"

namespace zephyrant {

/// The enabled renderers. A service.
class RendererList {
public:
    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);
    /// Draws those in view, back to front.
    void Draw(Batcher& batcher, const Camera& camera);

private:
    struct Rank {
        int Order = 0;
        std::uint64_t Age = 0;

        auto operator<=>(const Rank&) const = default;
    };

    struct Visible {
        Rank Outer; ///< Of the outermost group, or else the renderer's own.
        Rank Inner;
        Renderer* Source = nullptr;
        Affine Transform;
        Paint Look;
    };

    static Visible Resolve(Renderer& renderer, const Affine& transform);

    std::vector<Renderer*> renderers_;
    std::vector<Visible> visible_;
};

} // namespace zephyrant
