#pragma once

#include "services/games/AchievementServicePlatform.h"

namespace zephyrant {

/// Signs in to the games service and hands it the reports of the achievements and leaderboards on its object, which
/// outlives every scene. A report made while not signed in is dropped.
class AchievementsServiceManager final : public Component {
public:
    bool AutoSingIn = true;
    /// Picks the back end; by default the one that the build was configured with.
    RuntimePlatform Platform;

    /// By ID.
    StringMap<Handle<Achievement>> Achievements;
    StringMap<Handle<Leaderboard>> Leaderboards;
    Handle<AchievementServicePlatform> CurrentOnlineService;

    static void Describe(auto& type) {
        Component::Describe(type);
        type.Field("AutoSingIn", &AchievementsServiceManager::AutoSingIn);
        type.Field("Platform", &AchievementsServiceManager::Platform);
        type.Operation("SignIn", &AchievementsServiceManager::SignIn);
    }

    AchievementsServiceManager();
    /// Null when there is none.
    static AchievementsServiceManager* Instance();

    void SignIn();
    void ReportProgress(const Achievement& achievement);
    void ReportScore(const Leaderboard& leaderboard);
    void SetAchievementOwnership(std::string_view id, SceneObject& requester);
    void SetLeaderboardOwnership(std::string_view id, SceneObject& requester);
    void Load();
    void Reset();

    void OnCreate() override;

private:
    bool HasMultipleInstances() const;
    bool IsSignedIn() const { return CurrentOnlineService && CurrentOnlineService->IsAuthenticated(); }
    void LoadAttachedOnlineServices();
    void LoadAchievements();
    void LoadLeaderboards();
    void SyncWithLocalData();
};

/// Makes its object the owner of the achievement with that ID.
class AchievementOwner final : public Component {
public:
    std::string Achievement;

    static void Describe(auto& type) {
        Component::Describe(type);
        type.Field("Achievement", &AchievementOwner::Achievement);
    }

    void OnStart() override;
};

/// Makes its object the owner of the leaderboard with that ID.
class LeaderboardOwner final : public Component {
public:
    std::string Leaderboard;

    static void Describe(auto& type) {
        Component::Describe(type);
        type.Field("Leaderboard", &LeaderboardOwner::Leaderboard);
    }

    void OnStart() override;
};

} // namespace zephyrant
