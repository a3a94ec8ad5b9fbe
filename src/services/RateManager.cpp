/*
 * Opens a rating prompt when a chosen delay has passed since the last one, and turns the stars
 * touched into an action. OnUpdate checks the time, Show restarts the delay and opens the panel, a
 * touched star selects an option, and the action button carries it out. The time of the last
 * prompt and the fact that the player is done with it are kept in the preferences, from which
 * OnCreate restores them.
 */
#include "services/RateManager.h"

#include "BuildSettings.h"
#include "core/model/ScriptLocalization.h"
#include "platform/device/Addresses.h"
#include "platform/device/Preferences.h"
#include "platform/scene/TypeBuilder.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <ctime>

namespace zephyrant {
namespace {

using std::chrono::sys_seconds;
using namespace std::chrono_literals;

constexpr std::string_view OldTimeKey = "OldTime";
constexpr std::string_view RatedKey = "Rated";
/// Local time, in a form that no change of language makes unreadable.
constexpr const char* TimeFormat = "%Y-%m-%d %H:%M:%S";
constexpr int FewestStarsToRate = 3;

/// By DelayTimer.
constexpr std::array<std::chrono::minutes, 3> Delays = {30min, 24h, 72h};
/// By RateOption.
constexpr std::array<std::string_view, 3> OptionTerms = {"GUI/RemindLater", "GUI/SendUsFeedback", "GUI/RateNow"};

sys_seconds Now() {
    return std::chrono::floor<std::chrono::seconds>(GameClock().WallTime());
}

// A four-digit year gives 19 characters, well within the 32. strftime returns the length without
// the terminator, which becomes the length of the string.
std::string ToText(sys_seconds time) {
    const std::time_t seconds = time.time_since_epoch().count();
    std::tm local{};
    std::array<char, 32> text{};
    return {text.data(), std::strftime(text.data(), text.size(), TimeFormat, localtime_r(&seconds, &local))};
}

/// An unreadable text counts as long ago.
sys_seconds FromText(const std::string& text) {
    // With -1, mktime works out itself whether daylight saving time applied; 0 would shift summer
    // times by an hour.
    std::tm local{.tm_isdst = -1};
    const char* rest = strptime(text.c_str(), TimeFormat, &local);
    // Text left over after the time makes the whole unreadable. The first day of year 1 is further
    // back than any of the delays, so the prompt is then due.
    if (!rest || *rest != '\0')
        return std::chrono::sys_days(1y / 1 / 1);
    return sys_seconds(std::chrono::seconds(std::mktime(&local)));
}

} // namespace

ZEPHYRANT_COMPONENT(RateManager);

RateManager::RateManager() : AndroidPackageName(BuildSettings::PackageName), Email(BuildSettings::FeedbackAddress) {}

RateManager* RateManager::Instance() {
    return Service<World>().FindComponent<RateManager>(true);
}

std::string RateManager::MyEscapeURL(std::string_view url) {
    // A mailto link takes a plus literally, so spaces have to be written as %20.
    return Replace(EscapeUrl(url), "+", "%20");
}

void RateManager::OnCreate() {
    const auto& preferences = Service<Preferences>();
    SetRatePanel(false, preferences.GetInt(RatedKey) == 1);
    // Without a stored time the delay starts now; the epoch that the field begins with would make
    // the prompt due at once.
    oldTimeExec_ = preferences.HasKey(OldTimeKey) ? FromText(preferences.GetString(OldTimeKey)) : Now();
}

void RateManager::OnUpdate() {
    // An open panel is left alone, since Show would put out the stars already touched.
    if (ShowOnCondition && !AppRated && RatePanel && !RatePanel->IsActive())
        CheckForCondition();
}

void RateManager::OnPause(bool paused) {
    if (!paused)
        ResetRateDialog();
}

void RateManager::CheckForCondition() {
    // The bound is included: with the 30-minute delay, a prompt shown at 12:00:00 is due again
    // from 12:30:00. This is wall time, so hours spent outside the game count too.
    if (Now() - oldTimeExec_ >= Delays.at(static_cast<std::size_t>(DelayToShowPopup)))
        Show();
}

void RateManager::Show() {
    oldTimeExec_ = Now();
    Service<Preferences>().SetString(OldTimeKey, ToText(oldTimeExec_));
    ResetRateDialog();
    SetRatePanel(true, false);
}

void RateManager::OnClickRateStars(int star) {
    // The index starts at 0: touching the second star (1) lights two, fewer than 3, and selects
    // feedback, while the third (2) lights three and selects rating.
    LightStars(star + 1);
    SetSelectedOption(star + 1 < FewestStarsToRate ? RateOption::SendFeedback : RateOption::RateNow);
}

void RateManager::SendFeedbackRate() {
    switch (status_) {
    case RateOption::RemindLater:
        return OnClickLater();
    case RateOption::SendFeedback:
        return OnClickFeedback();
    case RateOption::RateNow:
        return OnClickRate();
    }
}

void RateManager::OnClickRate() {
    SetRatePanel(false, true);
    Service<Addresses>().Open("market://details?id=" + AndroidPackageName);
}

void RateManager::OnClickFeedback() {
    SetRatePanel(false, false);
    Service<Addresses>().Open(fmt::format("mailto:{}?subject={}&body=", Email, MyEscapeURL(Subject)));
}

void RateManager::SetSelectedOption(RateOption option) {
    status_ = option;
    if (BtnText)
        BtnText->Value = ScriptLocalization::Get(OptionTerms.at(static_cast<std::size_t>(option)));
}

void RateManager::SetRatePanel(bool shown, bool rateDone) {
    if (RatePanel)
        RatePanel->SetActive(shown);
    // False does not clear an earlier true; it only leaves nothing to record.
    if (!rateDone)
        return;
    AppRated = true;
    Service<Preferences>().SetInt(RatedKey, 1);
    Service<Preferences>().Flush();
}

void RateManager::ResetRateDialog() {
    SetSelectedOption(RateOption::RemindLater);
    LightStars(0);
}

void RateManager::LightStars(int count) {
    for (int i = 0; i < std::ssize(Stars); ++i) {
        // Empty slots are skipped but keep their place in the count. As soon as a star is set,
        // StarSp needs both sprites, or at throws.
        if (Stars[i])
            Stars[i]->RequireComponent<Image>().Sprite = StarSp.at(i < count ? 1 : 0);
    }
}

} // namespace zephyrant
