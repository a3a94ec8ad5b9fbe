/*
 * Wraps a framebuffer with its colour texture, and recycles such targets by exact size. Take hands
 * one out from the idle list or makes it, the GiveBack deleter returns it there, and Age frees
 * those left unused.
 */
#include "platform/render/RenderTarget.h"

#include "platform/base/Application.h"
#include "platform/render/Screen.h"

#include <GLES3/gl3.h>

namespace zephyrant {
namespace {

constexpr int MostIdleFrames = 3;

} // namespace

RenderTarget::RenderTarget(int width, int height)
    : width_(width), height_(height), texture_(std::in_place, width, height, TextureFormat::Color),
      framebuffer_(GlObject::Kind::Framebuffer) {
    // Attaching acts on the bound framebuffer, so this comes first. The new target stays bound,
    // and a caller in the midst of drawing elsewhere must bind its own again.
    Bind();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_->Name(), 0);
}

RenderTarget RenderTarget::OfScreen() {
    RenderTarget target;
    target.width_ = Service<Screen>().Width();
    target.height_ = Service<Screen>().Height();
    return target;
}

void RenderTarget::Bind() {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.Name());
    glViewport(0, 0, width_, height_);
}

void RenderTarget::Clear(Color color) {
    Bind();
    // Alpha is cleared to 1 whatever `color.A` holds.
    glClearColor(color.R, color.G, color.B, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void RenderTargetPool::GiveBack::operator()(RenderTarget* target) const {
    Service<RenderTargetPool>().idle_.push_back({std::unique_ptr<RenderTarget>(target)});
}

TemporaryTarget RenderTargetPool::Take(int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    const auto fitting = std::ranges::find_if(
        idle_, [&](const Idle& idle) { return idle.Target->Width() == width && idle.Target->Height() == height; });
    if (fitting == idle_.end())
        return TemporaryTarget(std::make_unique<RenderTarget>(width, height).release());
    TemporaryTarget target(fitting->Target.release());
    idle_.erase(fitting);
    return target;
}

void RenderTargetPool::Age() {
    for (Idle& idle : idle_)
        ++idle.Frames;
    // The fourth Age in a row without a Take frees a target, as 4 > 3; giving it back starts the
    // count at 0.
    std::erase_if(idle_, [](const Idle& idle) { return idle.Frames > MostIdleFrames; });
}

TemporaryTarget TakeTemporaryTarget(int width, int height) {
    return Service<RenderTargetPool>().Take(width, height);
}

} // namespace zephyrant
