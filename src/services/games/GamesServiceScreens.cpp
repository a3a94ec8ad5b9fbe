/*
 * Draws the screens and unlock notes for the local games service in answer to its events. The
 * entries come from the manager's object, while unlocks and best scores come from the service,
 * matched by `GameServiceID`. Unlocks pass through a queue that one routine works off, so that
 * notes appear one after another.
 */
#include "services/games/GamesServiceScreens.h"

#include "core/model/ScriptLocalization.h"
#include "platform/audio/Audio.h"
#include "platform/online/LocalGamesService.h"
#include "platform/scene/TypeBuilder.h"
#include "platform/ui/Text.h"
#include "services/games/Achievement.h"
#include "services/games/AchievementsServiceManager.h"

namespace zephyrant {
namespace {

constexpr double NoteSeconds = 3.5;

// Empty when no manager is running, so callers need no check of their own.
template <class Entry>
std::vector<Entry*> Entries() {
    const auto* manager = AchievementsServiceManager::Instance();
    return manager ? manager->Object().GetComponents<Entry>() : std::vector<Entry*>();
}

std::string TitleOf(const std::string& id) {
    return ScriptLocalization::Get("Achievements/" + id);
}

} // namespace

ZEPHYRANT_COMPONENT(GamesServiceScreens);

void GamesServiceScreens::OnStart() {
    auto& service = Service<LocalGamesService>();
    // The service is told how many steps each achievement takes, under the same ID that reports
    // use.
    for (const Achievement* achievement : Entries<Achievement>())
        service.DefineSteps(achievement->GameServiceID(), achievement->TargetProgress);
    Keep(service.AchievementsRequested.Subscribe([this] { ShowAchievements(); }));
    Keep(service.LeaderboardRequested.Subscribe([this] { ShowLeaderboard(); }));
    Keep(service.Unlocked.Subscribe([this](const std::string& serviceId) { Announce(serviceId); }));
}

void GamesServiceScreens::ShowAchievements() {
    if (!Rows)
        return;
    // Old rows go at once, so they never stand beside the new ones under the same parent.
    for (SceneObject* row : Rows->Children())
        row->DestroyNow();
    for (const Achievement* achievement : Entries<Achievement>()) {
        // The service is asked and not `Completed()`, because an achievement's own percentage
        // starts at 0 in every run.
        const bool isUnlocked = Service<LocalGamesService>().IsUnlocked(achievement->GameServiceID());
        SceneObject& row = Row.Instantiate({.Parent = Rows.Get()});
        row.SetName(achievement->ID());
        row.Require("Title").RequireComponent<Text>().Value = TitleOf(achievement->ID());
        // The goal's text has the title's key plus "Goal": "Achievements/FirstMoney" and
        // "Achievements/FirstMoneyGoal".
        row.Require("Goal").RequireComponent<Text>().Value =
            ScriptLocalization::Get("Achievements/" + achievement->ID() + "Goal");
        row.Require("Locked").SetActive(!isUnlocked);
        row.Require("Unlocked").SetActive(isUnlocked);
    }
    AchievementsPanel->SetActive(true);
}

void GamesServiceScreens::ShowLeaderboard() {
    if (!BestScore)
        return;
    const auto boards = Entries<Leaderboard>();
    // Only the first leaderboard on the manager's object is shown; with none, the score reads 0.
    BestScore->Value =
        std::to_string(boards.empty() ? 0 : Service<LocalGamesService>().BestScore(boards[0]->GameServiceID()));
    LeaderboardPanel->SetActive(true);
}

void GamesServiceScreens::Announce(const std::string& serviceId) {
    const auto achievements = Entries<Achievement>();
    // The event carries the service's ID, so the achievement is found by working out each one's
    // `GameServiceID()`. An ID that matches none is not announced.
    const auto unlocked = std::ranges::find(achievements, serviceId, &Achievement::GameServiceID);
    if (unlocked == achievements.end())
        return;
    announcements_.push_back((*unlocked)->ID());
    // A size of 1 means the queue was empty and no note was on show. With a longer queue the
    // running routine will reach the new entry: unlocks at 0 and 1 seconds show from 0 to 3.5 and
    // from 3.5 to 7.
    if (announcements_.size() == 1)
        StartRoutine(ShowNotes());
}

Routine GamesServiceScreens::ShowNotes() {
    while (!announcements_.empty() && NoteTitle) {
        NoteTitle->Value = TitleOf(announcements_.front());
        Note->SetActive(true);
        PlayOneShot("Sounds/Achievement");
        co_await WaitRealSeconds(NoteSeconds);
        // Removed only after its time is up. Removing it before the wait would empty the queue and
        // let `Announce` start a second routine over this note.
        announcements_.erase(announcements_.begin());
    }
    // Checked again, as the note may have been destroyed during the wait.
    if (Note)
        Note->SetActive(false);
}

} // namespace zephyrant
