/*
 * Mirrors the state of the local advertising network on the screen. Each change the network
 * announces switches the parts on or off, and during a rewarded video every update passes the
 * elapsed time to the network and moves the progress bar.
 */
#include "services/advertising/AdScreen.h"

#include "platform/online/LocalAdNetwork.h"
#include "platform/scene/TypeBuilder.h"
#include "platform/ui/Image.h"

namespace zephyrant {

ZEPHYRANT_COMPONENT(AdScreen);

void AdScreen::Close() {
    Service<LocalAdNetwork>().Close();
}

void AdScreen::OnEnable() {
    KeepWhileEnabled(Service<LocalAdNetwork>().Changed.Subscribe([this] { Guard([this] { Refresh(); }); }));
    // The state may have changed while this was disabled and not subscribed, so the parts are set
    // once without waiting for a change.
    Refresh();
}

void AdScreen::OnUpdate() {
    auto& network = Service<LocalAdNetwork>();
    if (network.Showing() != AdKind::RewardedVideo)
        return;
    // Unscaled time lets the video run on while the game's own time is slowed or stopped.
    network.Watch(GameClock().UnscaledDelta());
    // With a quarter of VideoSeconds left the bar stands at 0.75.
    if (VideoProgress)
        VideoProgress->FillAmount = Clamp01(1 - network.VideoSecondsLeft() / LocalAdNetwork::VideoSeconds);
}

void AdScreen::Refresh() {
    const auto& network = Service<LocalAdNetwork>();
    const auto show = [](const Handle<SceneObject>& part, bool shown) {
        if (part)
            part->SetActive(shown);
    };
    show(Video, network.Showing() == AdKind::RewardedVideo);
    show(Interstitial, network.Showing() == AdKind::Interstitial);
    show(Card, network.Showing() != AdKind::None);
    show(Banner, network.IsBannerShown());
}

} // namespace zephyrant
