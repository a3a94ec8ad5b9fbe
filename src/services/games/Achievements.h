#pragma once

#include "services/games/Achievement.h"

namespace zephyrant {

/// Earned when a pickup leaves at least so much gold in the purse.
class GoldAchievement : public Achievement {
public:
    void KernelLoaded() override;

protected:
    GoldAchievement(std::string id, int gold) : Achievement(std::move(id)), gold_(gold) {}

private:
    int gold_;
};

/// Earned by the quest that makes exactly so many finished.
class QuestsAchievement : public Achievement {
public:
    void KernelLoaded() override;

protected:
    QuestsAchievement(std::string id, int quests) : Achievement(std::move(id)), quests_(quests) {}

private:
    int quests_;
};

/// Earned by the death of the enemy with that catalogue name.
class KillAchievement : public Achievement {
public:
    void KernelLoaded() override;

protected:
    KillAchievement(std::string id, std::string enemy) : Achievement(std::move(id)), enemy_(std::move(enemy)) {}

private:
    std::string enemy_;
};

/// Earned at level 10.
class CosmicLimitsAchievement final : public Achievement {
public:
    CosmicLimitsAchievement() : Achievement("CosmicLimits") {}
    void KernelLoaded() override;
};

/// The hero's total experience.
class StarlynxLeaderboard final : public Leaderboard {
public:
    StarlynxLeaderboard() : Leaderboard("Starlynx") {}
    void KernelLoaded() override;
};

} // namespace zephyrant
