#pragma once

#include "platform/base/Event.h"
#include "platform/online/GamesService.h"

#include <map>
#include <optional>
#include <set>
#include <vector>

namespace zephyrant {

/// Keeps achievements and best scores in "games-service.json" in the profile folder, and sends nothing anywhere. Only
/// a game that holds the profile (ProfileLock) writes it, and it adds what the file holds then: what two games on one
/// profile earned is all kept, whichever writes last.
class LocalGamesService final : public GamesService {
public:
    LocalGamesService();

    void Activate() override {}
    void Authenticate(Answer answer) override;
    void ReportProgress(const std::string& achievementId, double percent, Answer answer) override;
    void IncrementAchievement(const std::string& achievementId, int steps, Answer answer) override;
    void ReportScore(std::int64_t score, const std::string& boardId, Answer answer) override;
    void ShowAchievements() override { AchievementsRequested.Raise(); }
    void ShowLeaderboard() override { LeaderboardRequested.Raise(); }

    /// Says how many steps unlock an incremental achievement, as a real service is told by its publisher.
    void DefineSteps(const std::string& achievementId, int steps) { stepsToUnlock_[achievementId] = steps; }
    bool IsUnlocked(const std::string& achievementId) const { return unlocked_.contains(achievementId); }
    std::int64_t BestScore(const std::string& boardId) const;

    Event<const std::string&> Unlocked;
    Event<> AchievementsRequested;
    Event<> LeaderboardRequested;

private:
    /// Queues the answer to a report, and says whether the report counts.
    bool Accept(Answer answer);
    void Unlock(const std::string& achievementId);
    struct Record {
        std::set<std::string> Unlocked;
        std::map<std::string, std::int64_t> Steps;
        std::map<std::string, std::int64_t> Scores;
    };

    void Load();
    /// What the file holds, or what of it was read before the damage; nothing when there is none or it cannot be read.
    std::optional<Record> Read();
    void Save();

    bool isSignedIn_ = false;
    bool hasChanged_ = false;
    /// False when the file is there but cannot be read: it may be whole, and is not written over.
    bool mayWrite_ = true;
    std::set<std::string> unlocked_;
    std::map<std::string, std::int64_t> steps_;
    std::map<std::string, std::int64_t> scores_;
    /// The steps in the file as this run last read or wrote it, so that only those made since are added to what
    /// another game has written.
    std::map<std::string, std::int64_t> readSteps_;
    std::map<std::string, int> stepsToUnlock_;
    std::vector<std::function<void()>> answers_;
    Subscription frames_;
    Subscription flushes_;
};

} // namespace zephyrant
