#pragma once

#include "platform/scene/Component.h"

namespace zephyrant {

/// The operations through which buttons reach the services.
class ApplicationProxy final : public Component {
public:
    static void Describe(auto& type) {
        Component::Describe(type);
        type.Operation("ShowAds", &ApplicationProxy::ShowAds);
        type.Operation("ShowGambleAds", &ApplicationProxy::ShowGambleAds);
        type.Operation("OpenLeaderBoard", &ApplicationProxy::OpenLeaderBoard);
        type.Operation("OpenAchivements", &ApplicationProxy::OpenAchivements);
        type.Operation("OpenUrl", &ApplicationProxy::OpenUrl);
        type.Operation("OpenControls", &ApplicationProxy::OpenControls);
        type.Operation("OpenTutorial", &ApplicationProxy::OpenTutorial);
        type.Operation("Quit", &ApplicationProxy::Quit);
        type.Operation("OpenAdLink", &ApplicationProxy::OpenAdLink);
    }

    /// Asks for a rewarded video, whose reward is the prize wheel.
    static void ShowAds();
    /// The same, unless the wheel is already shown.
    static void ShowGambleAds();
    static void OpenLeaderBoard();
    static void OpenAchivements();
    static void OpenUrl(const std::string& url);
    static void OpenControls();
    static void OpenTutorial();
    static void Quit();
    static void OpenAdLink();
};

} // namespace zephyrant
