#pragma once

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"

namespace zephyrant {

/// Counts the visits of its scene, shows a rate-the-app popup after so many, and remembers the answer.
class RateUsManager : public Component {
public:
    static constexpr std::string_view NUM_OF_LEVEL_PLAYED = "___NUM_OF_LEVEL_PLAYED___";

    int NumberOfLevelPlayedToShowRateUs = 2;
    /// The store page that Yes opens on the platform built for, if one is set.
    std::string IosUrl;
    std::string AndroidUrl;
    Handle<Button> BtnYes;
    Handle<Button> BtnLater;
    Handle<Button> BtnNever;
    Handle<CanvasGroup> PopupCanvasGroup;

    static void Describe(auto& type) {
        Component::Describe(type);
        type.Field("NumberOfLevelPlayedToShowRateUs", &RateUsManager::NumberOfLevelPlayedToShowRateUs)
            .Within(NotNegative);
        type.Field("iOSURL", &RateUsManager::IosUrl);
        type.Field("ANDROIDURL", &RateUsManager::AndroidUrl);
        type.Field("BtnYes", &RateUsManager::BtnYes);
        type.Field("BtnLater", &RateUsManager::BtnLater);
        type.Field("BtnNever", &RateUsManager::BtnNever);
        type.Field("PopupCanvasGroup", &RateUsManager::PopupCanvasGroup);
    }

    void OnCreate() override;

private:
    void Rate();
    void Answer(int visits);
};

} // namespace zephyrant
