/*
 * Checks when achievements and scores reach the online service, using the local service as the
 * receiving end. Changes to the hero, the quests and the enemy list go through the manager, and
 * the fixture collects the unlocks that come out. Signing in takes time, and what happens before
 * it is done is not reported, so most tests begin with StartSignedIn.
 */
#include "core/RulesTest.h"
#include "platform/online/LocalGamesService.h"
#include "quests/model/QuestViewModel.h"
#include "services/games/Achievement.h"
#include "services/games/AchievementsServiceManager.h"

namespace zephyrant {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class AchievementsTest : public RulesTest {
protected:
    // The overrides are pasted into the object's tag as attributes, each in the form
    // Component.Field=\"value\".
    void Start(const std::string& overrides = {}) {
        // Subscribed before the rules start, so that no early unlock is missed. Detached because
        // no handle is kept to hold the subscription.
        Service<LocalGamesService>().Unlocked.Subscribe([this](const auto& id) { unlocked_.push_back(id); }).Detach();
        StartRules(R"(<Object template="Services/GamesService" )" + overrides + "/>");
    }

    void StartSignedIn(const std::string& overrides = {}) {
        Start(overrides);
        // Long enough for the sign-in to finish; Start alone leaves it pending.
        RunSeconds(0.4);
    }

    // Empties the list as it reads it, so each expectation covers just the unlocks since the one
    // before.
    std::vector<std::string> TakeUnlocked() { return std::exchange(unlocked_, {}); }
    static AchievementsServiceManager& Manager() { return *AchievementsServiceManager::Instance(); }

private:
    std::vector<std::string> unlocked_;
};

TEST_F(AchievementsTest, GoldAndLevelsUnlockAtTheirThresholds) {
    StartSignedIn();
    // Brings the gold to exactly 99 whatever the hero starts with, one short of the first
    // threshold.
    Hero().AddGold(99 - Hero().Gold());
    EXPECT_THAT(TakeUnlocked(), IsEmpty());
    Hero().AddGold(1);
    EXPECT_THAT(TakeUnlocked(), ElementsAre("FirstMoney"));
    // 100 + 9899 = 9999, one short of the third threshold, so the second unlocks here without the
    // third.
    Hero().AddGold(9899);
    EXPECT_THAT(TakeUnlocked(), ElementsAre("SmallFortune"));
    Hero().AddGold(1);
    Hero().Level = 9;
    EXPECT_THAT(TakeUnlocked(), ElementsAre("TreasureHunter"));
    Hero().Level = 10;
    EXPECT_THAT(TakeUnlocked(), ElementsAre("CosmicLimits"));
    // The success messages are looked for after a frame has run. Four are expected, one for each
    // unlock above.
    RunFrames();
    EXPECT_EQ(std::ranges::count(Messages(), "Reported Achievement successfully"), 4);
}

TEST_F(AchievementsTest, TheFifthTenthAndLastQuestsUnlock) {
    StartSignedIn();
    std::vector<std::string> unlocks;
    int finished = 0;
    for (const QuestPtr& quest : Game().Quests) {
        // One call completes one condition, and a quest may have several, so this repeats until
        // the quest is done.
        while (!quest->Finished())
            quest->CompleteCondition.Execute();
        ++finished;
        // Pairs the unlock with the number of quests finished so far, which pins down the moment
        // as well as the order.
        for (const std::string& id : TakeUnlocked())
            unlocks.push_back(fmt::format("{} {}", finished, id));
    }
    EXPECT_THAT(unlocks, ElementsAre("5 NewFriends", "10 HelpYourFriends", "13 SpaceWork"));
}

TEST_F(AchievementsTest, EachBossUnlocksByLeavingTheEnemiesButNotByAClearing) {
    StartSignedIn();
    const auto spawn = [](const char* name) {
        const auto enemy = Service<Container>().Create<EnemyViewModel>();
        enemy->Name = name;
        Game().Enemies.Add(enemy);
        return enemy;
    };
    // Clearing the list must not unlock this boss. Its achievement then comes last below, when the
    // same name is removed singly.
    spawn("Mystic head");
    Game().Enemies.Clear();
    // Eight removals give seven unlocks: names are matched with their case, so \"giant ooze\"
    // yields nothing and \"Giant Ooze\" yields CleanSewers.
    for (const char* name : {"giant ooze", "Spaceship protector", "Giant Ooze", "First experiment",
                             "Ancient crater bat", "Shroom keeper", "King of giants", "Mystic head"})
        Game().Enemies.Remove(spawn(name));
    EXPECT_THAT(TakeUnlocked(), ElementsAre("AbandonedSpaceship", "CleanSewers", "FirstEvil", "FlyingThreat",
                                            "SpaceMushrooms", "GiantsAreNoProblem", "OneHeadGoodButTwoBetter"));
}

TEST_F(AchievementsTest, ReportsBeforeSigningInAreDropped) {
    // Not signed in yet, so the experience and gold that follow fall into the time before reports
    // are accepted.
    Start();
    Hero().AddExperience.Execute(30);
    Hero().AddGold(100);
    RunSeconds(0.4);
    EXPECT_THAT(Messages(), testing::IsSupersetOf({"Got Platfom: Android", "Authenticated!"}));
    EXPECT_EQ(Service<LocalGamesService>().BestScore("Starlynx"), 0);
    Hero().AddExperience.Execute(5);
    Hero().AddGold(1);
    // The score sent is the total, 30 + 5, so the earlier experience shows up with the next
    // report.
    EXPECT_EQ(Service<LocalGamesService>().BestScore("Starlynx"), 35);
    // The gold passed 100 before the sign-in; going on to 101 does not cross the threshold again,
    // so that unlock stays lost.
    EXPECT_THAT(TakeUnlocked(), IsEmpty());
}

TEST_F(AchievementsTest, TheIosBackEndSignsInAndReports) {
    StartSignedIn(R"(AchievementsServiceManager.Platform="IPhonePlayer")");
    Hero().AddGold(100);
    RunFrames();
    EXPECT_THAT(Messages(), Contains("[FirstMoney] Reported"));
}

TEST_F(AchievementsTest, TheDesktopBackEndSignsInAndReportsNothing) {
    StartSignedIn(R"(AchievementsServiceManager.Platform="WindowsPlayer")");
    Hero().AddGold(100);
    // Being signed in shows that the missing unlock is down to this back end and not to a sign-in
    // still pending.
    EXPECT_TRUE(Manager().CurrentOnlineService->IsAuthenticated());
    EXPECT_THAT(TakeUnlocked(), IsEmpty());
}

TEST_F(AchievementsTest, StepsAddUpToAnUnlock) {
    StartSignedIn(R"(FirstEvilAchievement.TargetProgress="4")");
    // The service is told the same number of steps as TargetProgress, so that both reach the end
    // on the fourth.
    Service<LocalGamesService>().DefineSteps("FirstEvil", 4);
    Achievement& achievement = *Manager().Achievements.at("FirstEvil");
    // Each step adds 100 / 4 = 25 percent. The fifth call goes past the target and must stay at
    // 100.
    for (const double percent : {25, 50, 75, 100, 100}) {
        achievement.AddProgress();
        EXPECT_EQ(achievement.PercentCompleted(), percent);
        EXPECT_EQ(Service<LocalGamesService>().IsUnlocked("FirstEvil"), percent == 100);
    }
}

TEST_F(AchievementsTest, ALaterSceneMayClaimEntriesButNotBringASecondManager) {
    StartSignedIn();
    // Held from before the second scene, to prove below that the manager left over is this one and
    // not a replacement.
    const Handle<AchievementsServiceManager> first = Manager();
    Load(R"(<Object name="Second" template="Services/GamesService"/>
            <Object name="Owner"><AchievementOwner Achievement="FirstEvil"/><LeaderboardOwner Leaderboard="Starlynx"/></Object>)");
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::StartsWith("Only one instance")));
    RunSeconds(0.2);
    EXPECT_THAT(Service<World>().FindComponents<AchievementsServiceManager>(), ElementsAre(first.Get()));
    // The owners from the later scene are attached to the first manager's entries, so the entries
    // outlive the scene they came with.
    EXPECT_EQ(first->Achievements.at("FirstEvil")->Owner(), &At("Owner"));
    EXPECT_EQ(first->Leaderboards.at("Starlynx")->Owner(), &At("Owner"));
}

TEST(GameServiceIdTest, AListedEntryTakesItsIssuedId) {
    EXPECT_EQ(FindGameServiceId("FirstMoney=abc, Starlynx=xyz", "Starlynx"), "xyz");
    // A name that is merely the beginning of a listed one does not match, and a name without an
    // entry is returned as it is.
    EXPECT_EQ(FindGameServiceId("FirstMoney=abc", "First"), "First");
}

} // namespace
} // namespace zephyrant
