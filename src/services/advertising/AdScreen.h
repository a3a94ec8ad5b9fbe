#pragma once

#include "platform/scene/Component.h"

namespace zephyrant {

class Image;

/// Shows what the local advertising network serves: a card over the whole game, and the banner.
class AdScreen final : public Component {
public:
    Handle<SceneObject> Card;
    /// The parts of the card that only one kind of advertisement has.
    Handle<SceneObject> Video, Interstitial;
    Handle<Image> VideoProgress;
    Handle<SceneObject> Banner;

    static void Describe(auto& type) {
        Component::Describe(type);
        type.Field("Card", &AdScreen::Card);
        type.Field("Video", &AdScreen::Video);
        type.Field("Interstitial", &AdScreen::Interstitial);
        type.Field("VideoProgress", &AdScreen::VideoProgress);
        type.Field("Banner", &AdScreen::Banner);
        type.Operation("Close", &AdScreen::Close);
    }

    void Close();

    void OnEnable() override;
    void OnUpdate() override;

private:
    void Refresh();
};

} // namespace zephyrant
