/*
 * Enters renderers in the RendererList while they are enabled, and times a group's blink.
 */
#include "platform/render/Renderer.h"

#include "platform/render/RendererList.h"
#include "platform/scene/TypeBuilder.h"

namespace zephyrant {
namespace {

constexpr double BlinkSeconds = 0.14;

} // namespace

void RendererGroup::Blink() {
    blinkEnd_ = GameClock().UnscaledTime() + BlinkSeconds;
}

float RendererGroup::VisibleFlash() const {
    // Halfway through a blink 0.07 / 0.14 gives 0.5; once it is over the quotient is zero or
    // negative, so Flash wins.
    return std::max(Flash, static_cast<float>((blinkEnd_ - GameClock().UnscaledTime()) / BlinkSeconds));
}

void Renderer::OnEnable() {
    Service<RendererList>().Add(*this);
}

void Renderer::OnDisable() {
    Service<RendererList>().Remove(*this);
}

ZEPHYRANT_COMPONENT(RendererGroup);

} // namespace zephyrant
