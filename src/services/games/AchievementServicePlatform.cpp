/*
 * Carries sign-in and reports from the manager to the shared `GamesService`, with one component
 * for each way of doing it. Sign-in is answered through a callback that ends in the virtual
 * `SetAuthenticated`, which stores the result and then raises the matching event. Answers to
 * reports are only logged, so no caller learns whether one arrived.
 */
#include "services/games/AchievementServicePlatform.h"

#include "platform/online/GamesService.h"
#include "platform/scene/TypeBuilder.h"
#include "services/games/Achievement.h"

namespace zephyrant {
namespace {

void SendScore(const Leaderboard& leaderboard) {
    GamesService::Instance().ReportScore(leaderboard.Score(), leaderboard.GameServiceID(), [](bool success) {
        Log::Info("{}", success ? "Reported score successfully" : "Failed to report score");
    });
}

// Does nothing in the editor. An exception derived from `std::exception` that `call` throws ends
// here, so callers get no sign of failure.
void CallGameCenter(const std::function<void()>& call) {
    if (Application::Current().IsEditor())
        return;
    try {
        call();
    } catch (const std::exception&) {
        // A lost report is not worth disturbing the game for.
    }
}

} // namespace

ZEPHYRANT_COMPONENT(GooglePlayService);
ZEPHYRANT_COMPONENT(GameCenterService);
ZEPHYRANT_COMPONENT(DefaultGameService);

void AchievementServicePlatform::Authenticate() {
    // The answer may come after this component is gone, so the callback holds a handle and tests
    // it before use.
    GamesService::Instance().Authenticate([self = Handle(this)](bool success) {
        if (self)
            self->SetAuthenticated(success);
    });
}

void AchievementServicePlatform::SetAuthenticated(bool success) {
    // The flag changes before the event is raised, so listeners already see the new
    // `IsAuthenticated()`. A later failed sign-in clears it again.
    isAuthenticated_ = success;
    (success ? OnAuthenticated : OnFailedToAuthenticate).Raise();
}

void GooglePlayService::Authenticate() {
    // Activation comes before the first sign-in and is not repeated when the player signs in
    // again.
    if (!std::exchange(activated_, true))
        GamesService::Instance().Activate();
    AchievementServicePlatform::Authenticate();
}

void GooglePlayService::SetAuthenticated(bool success) {
    AchievementServicePlatform::SetAuthenticated(success);
    Log::Info("{}", success ? "Authenticated!" : "Failed to Authenticate.");
}

void GooglePlayService::ReportAchievement(const Achievement& achievement) {
    const auto log = [](bool success) {
        Log::Info("{}", success ? "Reported Achievement successfully" : "Failed to report achievement");
    };
    // A plain unlock is sent as 100 percent. With more steps, each report adds one step at the
    // service and the local percentage is not sent, so a step must be reported exactly once.
    if (achievement.TargetProgress == 1)
        GamesService::Instance().ReportProgress(achievement.GameServiceID(), 100, log);
    else
        GamesService::Instance().IncrementAchievement(achievement.GameServiceID(), 1, log);
}

void GooglePlayService::ReportScore(const Leaderboard& leaderboard) {
    SendScore(leaderboard);
}

void GameCenterService::ReportAchievement(const Achievement& achievement) {
    CallGameCenter([&] {
        // The callback keeps its own copy of the ID, because the answer may come when this local
        // is gone.
        const std::string id = achievement.GameServiceID();
        GamesService::Instance().ReportProgress(id, achievement.PercentCompleted(), [id](bool success) {
            Log::Info("[{}] {}", id, success ? "Reported" : "Not Reported");
        });
    });
}

void GameCenterService::ReportScore(const Leaderboard& leaderboard) {
    CallGameCenter([&] { SendScore(leaderboard); });
}

} // namespace zephyrant
