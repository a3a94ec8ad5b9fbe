/*
 * Keeps one manager running across scenes and routes reports from the entries on its object to the
 * chosen back end. Creation registers the manager, picks the back end, collects the entries by ID,
 * schedules the sign-in and lets the back end sync, in that order. Entries find the manager
 * through `Instance()`, and owner components claim entries through it when they start.
 */
#include "services/games/AchievementsServiceManager.h"

#include "BuildSettings.h"
#include "platform/scene/TypeBuilder.h"
#include "platform/scene/World.h"
#include "services/games/Achievement.h"

namespace zephyrant {
namespace {

constexpr double SignInDelay = 0.25;       // seconds
constexpr double DuplicateLifetime = 0.15; // seconds

// Holds a handle and owns nothing; it is what `Instance()` reads.
struct RunningManager {
    Handle<AchievementsServiceManager> Manager;
};

template <class Entry>
StringMap<Handle<Entry>> EntriesOn(const SceneObject& object) {
    StringMap<Handle<Entry>> entries;
    // If two components share an ID, the later one in the object's order replaces the earlier in
    // the map.
    for (Entry* entry : object.GetComponents<Entry>())
        entries[entry->ID()] = entry;
    return entries;
}

template <class Entry>
void SetOwnership(const StringMap<Handle<Entry>>& entries, std::string_view id, SceneObject& requester) {
    // An unknown ID is ignored. When several objects claim the same entry, the last one becomes
    // its owner.
    if (const auto entry = entries.find(id); entry != entries.end())
        entry->second->SetOwner(requester);
}

} // namespace

ZEPHYRANT_COMPONENT(AchievementsServiceManager);
ZEPHYRANT_COMPONENT(AchievementOwner);
ZEPHYRANT_COMPONENT(LeaderboardOwner);

AchievementsServiceManager::AchievementsServiceManager()
    : Platform(ParseValue<RuntimePlatform>(BuildSettings::GamesPlatform)) {}

AchievementsServiceManager* AchievementsServiceManager::Instance() {
    return Service<RunningManager>().Manager.Get();
}

void AchievementsServiceManager::OnCreate() {
    Service<World>().KeepAcrossScenes(Object());
    // The count includes this manager itself, hence more than one means a duplicate. It returns
    // before registering, so it neither replaces the running manager nor signs in during the short
    // time it has left.
    if (HasMultipleInstances()) {
        Log::Error("Only one instance of Achievement Manager must exist. Please delete any additional instances.");
        Object().Destroy(DuplicateLifetime);
        return;
    }
    Service<RunningManager>().Manager = this;
    // The back end and the entries must both be in place before `SyncWithLocalData` below, which
    // passes the filled map to the back end.
    LoadAttachedOnlineServices();
    Load();
    if (AutoSingIn)
        CallAfter(SignInDelay, [this] { SignIn(); });
    SyncWithLocalData();
}

void AchievementsServiceManager::SignIn() {
    // Picks the back end again, so that a change to `Platform` since creation takes effect.
    LoadAttachedOnlineServices();
    if (CurrentOnlineService)
        CurrentOnlineService->Authenticate();
}

void AchievementsServiceManager::ReportProgress(const Achievement& achievement) {
    if (IsSignedIn())
        CurrentOnlineService->ReportAchievement(achievement);
}

void AchievementsServiceManager::ReportScore(const Leaderboard& leaderboard) {
    if (IsSignedIn())
        CurrentOnlineService->ReportScore(leaderboard);
}

void AchievementsServiceManager::SetAchievementOwnership(std::string_view id, SceneObject& requester) {
    SetOwnership(Achievements, id, requester);
}

void AchievementsServiceManager::SetLeaderboardOwnership(std::string_view id, SceneObject& requester) {
    SetOwnership(Leaderboards, id, requester);
}

void AchievementsServiceManager::Load() {
    LoadAchievements();
    LoadLeaderboards();
}

// Resets the back end and rebuilds the maps from the attached components. The percentages and
// scores held by those components are left as they are.
void AchievementsServiceManager::Reset() {
    if (CurrentOnlineService)
        CurrentOnlineService->Reset();
    Load();
}

bool AchievementsServiceManager::HasMultipleInstances() const {
    return Service<World>().FindComponents<AchievementsServiceManager>().size() > 1;
}

void AchievementsServiceManager::LoadAttachedOnlineServices() {
    const auto services = Object().GetComponents<AchievementServicePlatform>();
    // The first attached back end for the platform wins. Without a match the current one stays,
    // which is null if none was ever found.
    const auto match = std::ranges::find(services, Platform, &AchievementServicePlatform::TargetPlatform);
    if (match == services.end())
        return;
    CurrentOnlineService = *match;
    Log::Info("Got Platfom: {}", EnumName(Platform));
}

void AchievementsServiceManager::LoadAchievements() {
    Achievements = EntriesOn<Achievement>(Object());
}

void AchievementsServiceManager::LoadLeaderboards() {
    Leaderboards = EntriesOn<Leaderboard>(Object());
}

void AchievementsServiceManager::SyncWithLocalData() {
    if (CurrentOnlineService)
        CurrentOnlineService->Sync(Achievements);
}

// Claims on start and not on creation, because the manager fills its maps in its own `OnCreate`.
// Here `Achievement` is the field with the ID, which hides the class of that name.
void AchievementOwner::OnStart() {
    if (auto* manager = AchievementsServiceManager::Instance())
        manager->SetAchievementOwnership(Achievement, Object());
}

void LeaderboardOwner::OnStart() {
    if (auto* manager = AchievementsServiceManager::Instance())
        manager->SetLeaderboardOwnership(Leaderboard, Object());
}

} // namespace zephyrant
