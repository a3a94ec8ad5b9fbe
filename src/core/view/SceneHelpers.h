#pragma once

#include "kits/mvvm/KernelComponent.h"

namespace zephyrant {

class Slider;
class Text;

class AssetLoadingScreen : public KernelComponent {
public:
    Handle<Slider> ProgressSlider;
    Handle<Text> ProgressMessage;

    static void Describe(auto& type) {
        KernelComponent::Describe(type);
        type.Field("ProgressSlider", &AssetLoadingScreen::ProgressSlider);
        type.Field("ProgressMessage", &AssetLoadingScreen::ProgressMessage);
    }

    /// Moves the slider; the message is not shown.
    void Set(std::string_view message, float progress);
};

/// Reports the end of the video that its object plays.
class VideoHandler : public Component {
public:
    SceneEvent OnVideoCompleted;

    static void Describe(auto& type) {
        Component::Describe(type);
        type.Field("OnVideoCompleted", &VideoHandler::OnVideoCompleted);
    }

    void OnCreate() override;
};

/// Lets a scene event open the store's choice panel, or the prize wheel's offer.
class StoreOpener : public KernelComponent {
public:
    static void Describe(auto& type) {
        KernelComponent::Describe(type);
        type.Operation("OpenBuySell", &StoreOpener::OpenBuySell);
        type.Operation("OpenGamble", &StoreOpener::OpenGamble);
    }

    static void OpenBuySell();
    static void OpenGamble();
};

} // namespace zephyrant
