/*
 * Hides the cursor, fades the logos through FadeLogo and then loads the next scene; the cursor
 * comes back when the component is destroyed.
 */
#include "core/view/IntroSceneFlow.h"

#include "core/view/LogoFade.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/TypeBuilder.h"
#include "platform/scene/World.h"

namespace zephyrant {

ZEPHYRANT_COMPONENT(IntroSceneFlow);

void IntroSceneFlow::OnCreate() {
    Service<Screen>().IsCursorVisible = false;
}

void IntroSceneFlow::OnStart() {
    StartRoutine(ShowIntro());
}

void IntroSceneFlow::OnDestroy() {
    // The menus that follow are used with the mouse.
    Service<Screen>().IsCursorVisible = true;
}

Routine IntroSceneFlow::ShowIntro() {
    constexpr double HoldSeconds = 3;
    const auto paint = [this](Color color) {
        for (const auto& logo : Logos)
            logo->Color = color;
    };
    // FadeLogo takes the colour by value, so repainting the first logo does not alter the target.
    // An empty list makes at(0) throw.
    co_await FadeLogo(Logos.at(0)->Color, HoldSeconds, paint);
    Service<World>().LoadScene(NextScene);
}

} // namespace zephyrant
