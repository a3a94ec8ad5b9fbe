/*
 * Small components that pass a signal on: loading progress to a slider, the end of a video to a
 * scene event, and a scene event to a HUD panel.
 */
#include "core/view/SceneHelpers.h"

#include "core/model/HudObjects.h"
#include "platform/animation/VideoPlayer.h"
#include "platform/scene/TypeBuilder.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace zephyrant {

ZEPHYRANT_COMPONENT(AssetLoadingScreen);
ZEPHYRANT_COMPONENT(VideoHandler);
ZEPHYRANT_COMPONENT(StoreOpener);

void AssetLoadingScreen::Set(std::string_view /*message*/, float progress) {
    ProgressSlider->SetValue(progress);
}

void VideoHandler::OnCreate() {
    // Raised again as a scene event, so that the scene can decide what follows.
    Keep(RequireComponent<VideoPlayer>().Finished.Subscribe([this] { OnVideoCompleted.Raise(); }));
}

void StoreOpener::OpenBuySell() {
    HudObjects::Open("BuySell");
}

void StoreOpener::OpenGamble() {
    HudObjects::Open("Gamble");
}

} // namespace zephyrant
