#pragma once

#include "platform/base/Color.h"
#include "platform/render/Texture.h"

#include <memory>
#include <optional>
#include <vector>

namespace zephyrant {

/// A picture that can be drawn into: the screen, or a texture of 8-bit RGBA. Needs a window.
class RenderTarget {
public:
    RenderTarget(int width, int height);
    static RenderTarget OfScreen();

    int Width() const { return width_; }
    int Height() const { return height_; }
    /// Throws for the screen, which cannot be read from.
    const Texture& Picture() const { return texture_.value(); }

    /// Sends all drawing here from now on.
    void Bind();
    /// Binds too.
    void Clear(Color color);

private:
    RenderTarget() = default;

    int width_ = 0;
    int height_ = 0;
    std::optional<Texture> texture_;
    GlObject framebuffer_;
};

/// Keeps the targets that were given back, as long as they are asked for again every few frames. A service.
class RenderTargetPool {
public:
    struct GiveBack {
        void operator()(RenderTarget* target) const;
    };

    std::unique_ptr<RenderTarget, GiveBack> Take(int width, int height);
    /// Called after each drawn frame.
    void Age();
    std::size_t IdleCount() const { return idle_.size(); }

private:
    struct Idle {
        std::unique_ptr<RenderTarget> Target;
        int Frames = 0;
    };

    std::vector<Idle> idle_;
};

/// Goes back to the pool when it is destroyed, which must be within the frame. It starts with any content.
using TemporaryTarget = std::unique_ptr<RenderTarget, RenderTargetPool::GiveBack>;
TemporaryTarget TakeTemporaryTarget(int width, int height);

} // namespace zephyrant
