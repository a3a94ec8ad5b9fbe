/*
 * Computes a logo's colour frame by frame and hands it to the caller's function, so that the fade
 * need not know what it paints.
 */
#include "core/view/LogoFade.h"

#include "platform/base/Application.h"
#include "platform/base/Math.h"

namespace zephyrant {

Routine FadeLogo(Color solid, double holdSeconds, std::function<void(Color)> paint) {
    constexpr float FadePerSecond = 0.5f;
    const Color transparent = solid.WithAlpha(0);
    float progress = 0;
    while (progress < 1) {
        paint(Lerp(transparent, solid, progress));
        // At 0.5 per second, a frame of 0.1 s adds 0.05.
        progress += FadePerSecond * GameClock().Delta();
        co_await NextFrame();
    }
    co_await WaitSeconds(holdSeconds);
    while (progress > 0) {
        paint(Lerp(transparent, solid, progress));
        progress -= FadePerSecond * GameClock().Delta();
        co_await NextFrame();
    }
}

} // namespace zephyrant
