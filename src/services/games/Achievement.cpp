/*
 * Turns progress made in the game into reports. Setters change the entry's own state first, then
 * the entry passes itself to the running manager, which reads that state back. Without a manager
 * the state still changes and nothing is sent.
 */
#include "services/games/Achievement.h"

#include "BuildSettings.h"
#include "platform/base/Strings.h"
#include "services/games/AchievementsServiceManager.h"

namespace zephyrant {

// The first entry with the name wins, and one without exactly two sides is skipped: "A=x1,B=x2"
// gives "x2" for "B" and "C" for "C".
std::string FindGameServiceId(std::string_view list, std::string_view name) {
    for (const std::string_view entry : Split(list, ",")) {
        if (const auto sides = Split(entry, "="); sides.size() == 2 && sides[0] == name)
            return std::string(sides[1]);
    }
    return std::string(name);
}

std::string GameServiceEntry::GameServiceID() const {
    return FindGameServiceId(BuildSettings::GamesServiceIds, id_);
}

// The owner is stored first, so that an override of `Initialize` can already read `Owner()`.
void GameServiceEntry::SetOwner(SceneObject& owner) {
    owner_ = owner;
    Initialize(owner);
}

void Achievement::SetPercentCompleted(double percent) {
    percentCompleted_ = static_cast<float>(std::clamp(percent, 0.0, 100.0));
    progressChanged_ = true;
}

void Achievement::AddProgress() {
    // A target of 4 adds 25 per call; the lower bound of 1 keeps a target of 0 from dividing by
    // zero.
    SetPercentCompleted(percentCompleted_ + 100.0f / static_cast<float>(std::max(TargetProgress, 1)));
    Log::Info("[{}] Progress:{}", ID(), percentCompleted_);
    Report();
}

void Achievement::Complete() {
    // Triggers may call this again long after the goal is met, for instance at each further
    // pickup; only the first call reports.
    if (Completed())
        return;
    SetPercentCompleted(100);
    Report();
}

void Achievement::Report() const {
    if (auto* manager = AchievementsServiceManager::Instance())
        manager->ReportProgress(*this);
}

void Leaderboard::ReportScore(std::int64_t newScore) {
    score_ = newScore;
    if (auto* manager = AchievementsServiceManager::Instance())
        manager->ReportScore(*this);
}

} // namespace zephyrant
