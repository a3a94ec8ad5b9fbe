/*
 * Works out where a canvas lies on the screen and in what units, and fades groups in. Place starts
 * from the centred ScreenPlace, and OnEnable keeps the canvas with UiSystem while it is enabled.
 */
#include "platform/ui/Canvas.h"

#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/scene/TypeBuilder.h"
#include "platform/ui/UiSystem.h"

namespace zephyrant {

ZEPHYRANT_COMPONENT(Canvas);
ZEPHYRANT_COMPONENT(CanvasGroup);

UiPlace Canvas::ScreenPlace() {
    const Vec2 smallest(1280, 720);
    const Vec2 screen = Service<Screen>().Size();
    // The smaller ratio wins, so neither side falls below the smallest size: 1920 by 1440 pixels
    // give min(1.5, 2) = 1.5 and 1280 by 960 units.
    const float scale = std::min(screen.x / smallest.x, screen.y / smallest.y);
    return {Affine::From(screen / 2.0f, 0, Vec2(scale)), screen / scale};
}

UiPlace Canvas::Place() const {
    UiPlace place = ScreenPlace();
    // Only the origin moves; scale and size stay those of the screen.
    if (const Camera* camera = FollowsWorld ? Camera::Main() : nullptr)
        place.ToScreen.Origin = camera->WorldToScreen().Point(Object().DrawTransform().Origin);
    return place;
}

void Canvas::OnEnable() {
    KeepWhileEnabled(Service<UiSystem>().Add(*this));
}

void CanvasGroup::OnEnable() {
    if (FadesIn)
        StartRoutine(FadeIn());
}

Routine CanvasGroup::FadeIn() {
    // It starts visible, so that the very first frame answers the player's press.
    constexpr float FirstAlpha = 0.35f;
    constexpr float AlphaPerSecond = 7;
    // From 0.35 to 1 takes about 0.09 seconds, whatever the game's time scale.
    for (Alpha = FirstAlpha; Alpha < 1;) {
        co_await NextFrame();
        Alpha = MoveTowards(Alpha, 1.0f, AlphaPerSecond * GameClock().UnscaledDelta());
    }
}

} // namespace zephyrant
