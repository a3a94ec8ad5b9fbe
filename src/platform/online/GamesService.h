#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace zephyrant {

/// The client of the service that keeps achievements and leaderboards. Each answer comes once, in a later frame.
class GamesService {
public:
    using Answer = std::function<void(bool success)>;

    static GamesService& Instance();
    virtual ~GamesService() = default;

    /// Makes the Android client the one that the operations below talk to.
    virtual void Activate() = 0;
    virtual void Authenticate(Answer answer) = 0;
    /// 100 unlocks the achievement.
    virtual void ReportProgress(const std::string& achievementId, double percent, Answer answer) = 0;
    virtual void IncrementAchievement(const std::string& achievementId, int steps, Answer answer) = 0;
    virtual void ReportScore(std::int64_t score, const std::string& boardId, Answer answer) = 0;
    virtual void ShowAchievements() = 0;
    virtual void ShowLeaderboard() = 0;
};

} // namespace zephyrant
