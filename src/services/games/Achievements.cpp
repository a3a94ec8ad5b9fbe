/*
 * Ties each achievement and the leaderboard to the game event that earns it. Every `KernelLoaded`
 * subscribes to a view model and hands the subscription to `Keep`; the callback tests its
 * condition and calls `Complete` or `ReportScore`. Callbacks may fire many times, since `Complete`
 * ignores repeats. The small types below supply only an ID and a threshold or an enemy's name to
 * these shared rules.
 */
#include "services/games/Achievements.h"

#include "core/model/ZEFGameViewModel.h"
#include "creatures/model/MyCharacterViewModel.h"
#include "platform/scene/TypeBuilder.h"
#include "quests/model/QuestViewModel.h"

namespace zephyrant {
namespace {

constexpr int CosmicLevel = 10;

MyCharacterViewModel& Hero() {
    return MyCharacterViewModel::Instance();
}

} // namespace

// The purse is looked at only when something is picked up, whatever the resource, so gold gained
// in another way counts at the next pickup.
void GoldAchievement::KernelLoaded() {
    Keep(Hero().PickupResource.Subscribe([this](const auto&) {
        if (Hero().Gold() >= gold_)
            Complete();
    }));
}

void QuestsAchievement::KernelLoaded() {
    Keep(ZEFGameViewModel::Instance().NextQuest.Subscribe([this](const auto&) {
        const auto& quests = ZEFGameViewModel::Instance().Quests;
        // The count must match exactly at the moment `NextQuest` changes: for a goal of 5, a
        // change seen with 5 finished earns it, and one seen with 4 or 6 does not.
        if (std::ranges::count_if(quests, [](const QuestPtr& quest) { return quest->Finished(); }) == quests_)
            Complete();
    }));
}

void KillAchievement::KernelLoaded() {
    Keep(ZEFGameViewModel::Instance().Enemies.Subscribe([this](const auto& change) {
        const auto isKill = [this](const auto& enemy) { return enemy->Name() == enemy_; };
        // One change can carry several removed enemies, and one match is enough. Any removal from
        // the list counts as a kill, so enemies must not be taken out of it for another reason
        // while this rule stands.
        if (change.Action == ListAction::Remove && std::ranges::any_of(change.Removed, isKill))
            Complete();
    }));
}

void CosmicLimitsAchievement::KernelLoaded() {
    Keep(Hero().Level.Subscribe([this](int level) {
        // Not an exact match, so a jump from level 9 to 11 still earns it.
        if (level >= CosmicLevel)
            Complete();
    }));
}

void StarlynxLeaderboard::KernelLoaded() {
    // Sends the total once at the start and again after each gain. Because it is the total and not
    // the gain, a report dropped before sign-in is made good by the next one.
    ReportScore(Hero().Experience());
    Keep(Hero().AddExperience.Subscribe([this](const auto&) { ReportScore(Hero().Experience()); }));
}

// The gold goals are tested independently, so one pickup that takes the purse from 50 to 1200
// earns both this one and the next.
struct FirstMoneyAchievement final : GoldAchievement {
    FirstMoneyAchievement() : GoldAchievement("FirstMoney", 100) {}
};

struct SmallFortuneAchievement final : GoldAchievement {
    SmallFortuneAchievement() : GoldAchievement("SmallFortune", 1000) {}
};

struct TreasureHunterAchievement final : GoldAchievement {
    TreasureHunterAchievement() : GoldAchievement("TreasureHunter", 10000) {}
};

// The first argument is the key for the service's ID and for the localized title and goal, so
// changing it means changing those too.
struct NewFriendsAchievement final : QuestsAchievement {
    NewFriendsAchievement() : QuestsAchievement("NewFriends", 5) {}
};

struct HelpYourFriendsAchievement final : QuestsAchievement {
    HelpYourFriendsAchievement() : QuestsAchievement("HelpYourFriends", 10) {}
};

struct SpaceWorkAchievement final : QuestsAchievement {
    SpaceWorkAchievement() : QuestsAchievement("SpaceWork", 13) {}
};

// The second argument must equal the enemy's `Name()` to the letter; a renamed enemy would no
// longer earn this.
struct AbandonedSpaceshipAchievement final : KillAchievement {
    AbandonedSpaceshipAchievement() : KillAchievement("AbandonedSpaceship", "Spaceship protector") {}
};

struct SpaceMushroomsAchievement final : KillAchievement {
    SpaceMushroomsAchievement() : KillAchievement("SpaceMushrooms", "Shroom keeper") {}
};

struct CleanSewersAchievement final : KillAchievement {
    CleanSewersAchievement() : KillAchievement("CleanSewers", "Giant Ooze") {}
};

// The ID lacks the final "s" of the type's name, and it is the ID that lookups use.
struct GiantsAreNoProblemAchievements final : KillAchievement {
    GiantsAreNoProblemAchievements() : KillAchievement("GiantsAreNoProblem", "King of giants") {}
};

struct FirstEvilAchievement final : KillAchievement {
    FirstEvilAchievement() : KillAchievement("FirstEvil", "First experiment") {}
};

struct FlyingThreatAchievement final : KillAchievement {
    FlyingThreatAchievement() : KillAchievement("FlyingThreat", "Ancient crater bat") {}
};

struct OneHeadGoodButTwoBetterAchievement final : KillAchievement {
    OneHeadGoodButTwoBetterAchievement() : KillAchievement("OneHeadGoodButTwoBetter", "Mystic head") {}
};

// The shared bases are not listed, as their constructors are protected. A new achievement needs a
// line here and a place on the manager's object, where the manager and the screens look for
// entries.
ZEPHYRANT_COMPONENT(FirstMoneyAchievement);
ZEPHYRANT_COMPONENT(SmallFortuneAchievement);
ZEPHYRANT_COMPONENT(TreasureHunterAchievement);
ZEPHYRANT_COMPONENT(CosmicLimitsAchievement);
ZEPHYRANT_COMPONENT(NewFriendsAchievement);
ZEPHYRANT_COMPONENT(HelpYourFriendsAchievement);
ZEPHYRANT_COMPONENT(SpaceWorkAchievement);
ZEPHYRANT_COMPONENT(AbandonedSpaceshipAchievement);
ZEPHYRANT_COMPONENT(SpaceMushroomsAchievement);
ZEPHYRANT_COMPONENT(CleanSewersAchievement);
ZEPHYRANT_COMPONENT(GiantsAreNoProblemAchievements);
ZEPHYRANT_COMPONENT(FirstEvilAchievement);
ZEPHYRANT_COMPONENT(FlyingThreatAchievement);
ZEPHYRANT_COMPONENT(OneHeadGoodButTwoBetterAchievement);
ZEPHYRANT_COMPONENT(StarlynxLeaderboard);

} // namespace zephyrant
