/*
 * Counts visits in the preferences and fades in a popup once there are enough. The buttons lead to
 * Answer, which stores what the next visit will find and fades the popup out.
 */
#include "engine/shell/RateUsManager.h"

#include "BuildSettings.h"
#include "engine/tween/CanvasGroupExtensions.h"
#include "platform/device/Addresses.h"
#include "platform/device/Preferences.h"
#include "platform/scene/TypeBuilder.h"

namespace zephyrant {

ZEPHYRANT_COMPONENT(RateUsManager);

namespace {

/// In place of the number of visits.
constexpr int NeverAgain = -1;
constexpr float FadeSeconds = 1;

} // namespace

void RateUsManager::OnCreate() {
    PopupCanvasGroup->Alpha = 0;
    Keep(BtnYes->OnClick.Subscribe([this] { Rate(); }));
    Keep(BtnLater->OnClick.Subscribe([this] { Answer(0); }));
    Keep(BtnNever->OnClick.Subscribe([this] { Answer(NeverAgain); }));

    auto& preferences = Service<Preferences>();
    const int visits = preferences.GetInt(NUM_OF_LEVEL_PLAYED);
    // Must come before the comparison below, which would take -1 for a low count and raise it to
    // 0.
    if (visits == NeverAgain) {
        Object().SetActive(false);
        return;
    }
    // With a setting of 3, stored counts of 0 and 1 are raised, and the visit that finds 2 shows
    // the popup. Showing it leaves the count alone, so an unanswered popup returns.
    if (visits < NumberOfLevelPlayedToShowRateUs - 1) {
        preferences.SetInt(NUM_OF_LEVEL_PLAYED, visits + 1);
        Object().SetActive(false);
    } else {
        CanvasGroupExtensions::DOFadeIn(*PopupCanvasGroup, FadeSeconds)->Start();
    }
    preferences.Flush();
}

void RateUsManager::Rate() {
    // Stored before the page opens, and also when there is no page to open.
    Answer(NeverAgain);
    const std::string& page = BuildSettings::GamesPlatform == "IPhonePlayer" ? IosUrl : AndroidUrl;
    if (!page.empty())
        Service<Addresses>().Open(page);
}

void RateUsManager::Answer(int visits) {
    Service<Preferences>().SetInt(NUM_OF_LEVEL_PLAYED, visits);
    Service<Preferences>().Flush();
    CanvasGroupExtensions::DOFadeOut(*PopupCanvasGroup, FadeSeconds)->Start();
}

} // namespace zephyrant
