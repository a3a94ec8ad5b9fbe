/*
 * Plays whole games through a scripted player and checks what each leaves behind: quests, bosses,
 * deaths, achievements and saved progress. PlayedGame launches a seeded game, holds the player and
 * can quit and continue in mid-play, comparing a text snapshot from before and after. Campaign
 * repeats the longest run once for each starting weapon, walking Route in order with a village
 * visit before each location. The player's record supplies the numbers for the checks and the
 * table printed at the end.
 */
#include "core/model/SceneNames.h"
#include "core/model/ZEFGameViewModel.h"
#include "creatures/model/MyCharacterViewModel.h"
#include "platform/base/Enum.h"
#include "platform/online/LocalAnalytics.h"
#include "platform/online/LocalGamesService.h"
#include "play/PlayTest.h"
#include "play/player/Player.h"
#include "quests/model/QuestViewModel.h"
#include "services/games/Achievement.h"

#include <iostream>

namespace zephyrant {
namespace {

using player::Player;
using enum WeaponAnimationType;

/// By rising enemy level.
constexpr const char* Route[] = {
    "Spaceship",
    "Purple jungle",
    "Deep jungle",
    "Mushroom forest",
    "Laboratory floor 1-A",
    "Toxic passage",
    "Lair",
    "Laboratory floor 1",
    "Laboratory floor 2",
    "Laboratory floor 3",
    "Laboratory floor X-1",
    "Purple cave",
    "Purple cave floor 1",
    "Purple cave floor 2",
    "LostTemple",
};

/// `ZEPHYRANT_SEED=7 game_tests ...` plays another game.
std::uint64_t Seed() {
    // Unset means seed 1. A value that does not begin with a number makes std::stoull throw
    // instead of falling back to 1.
    const char* seed = std::getenv("ZEPHYRANT_SEED");
    return seed ? std::stoull(seed) : 1;
}

class PlayedGame : public PlayTest {
protected:
    // The player and the game get the same seed, and it must be in Options before Relaunch for the
    // launched game to use it.
    explicit PlayedGame(WeaponAnimationType style = Rifle) : Someone(style, Seed()) {
        Options.Seed = Seed();
        Relaunch();
    }

    // Runs after a failed assertion too, so a broken run still shows how far it got.
    void TearDown() override { PrintDiary(); }

    // Prints at most once: the first call sets the flag, so the call from TearDown adds nothing
    // after a test that has printed already.
    void PrintDiary() {
        if (!std::exchange(hasPrinted_, true))
            std::cout << Someone.Record().Table();
    }

    /// What a saved game must bring back.
    static std::string Progress() {
        std::string progress =
            fmt::format("level {}, {} experience, {} gold, {} damage, {} defence;", Hero().Level(), Hero().Experience(),
                        Hero().Gold(), Hero().Stats().Damage(), Hero().Stats().Defence());
        // An empty place is written as a dash, so an item that comes back in another place changes
        // the text as well as one that is lost.
        for (const ItemPtr& item : Hero().Backpack)
            progress += item ? " " + item->Name() : " -";
        for (int slot = 1; slot <= 3; ++slot)
            progress += Hero().AbilitySlot(slot)() ? " " + Hero().AbilitySlot(slot)()->Descriptor().Name : " -";
        for (const QuestPtr& quest : Game().Quests)
            progress += fmt::format(" {}", quest->Progress());
        for (const auto& map : Game().GameMaps)
            progress += map->IsEnabled() ? " " + map->Name() : "";
        return progress;
    }

    // The snapshot is taken before quitting, while the hero it reads is still in play. A mismatch
    // fails the test but lets the play go on.
    void QuitAndContinue() {
        const std::string before = Progress();
        Someone.Quit();
        Relaunch();
        Someone.Continue();
        EXPECT_EQ(Progress(), before);
    }

    Player Someone;

private:
    bool hasPrinted_ = false;
};

TEST_F(PlayedGame, SlowFromTheLogosToTheFirstBossAndBackAfterARestart) {
    int tutorialProgress = 0;
    // The handler writes to tutorialProgress by reference; declared after it, the subscription is
    // destroyed first.
    const Subscription reports =
        Service<LocalAnalytics>().Recorded.Subscribe([&](const std::string& name, const AnalyticsData& data) {
            if (name == "TutorialProgress")
                tutorialProgress = std::get<int>(data.at(0).second);
        });
    Someone.StartNewGame();
    // Each report overwrites the one before, so this checks the last step reported, not the number
    // of reports.
    EXPECT_EQ(tutorialProgress, 15);
    EXPECT_TRUE(Game().IsTutorialCompleted());

    Someone.VisitVillage();
    Someone.TravelTo(SceneNames::Spaceship);
    Someone.StandStillInAFight();
    // Exactly one death is expected, and full health after it shows that the hero was brought
    // back.
    EXPECT_EQ(Someone.Record().Of(SceneNames::Spaceship).Deaths, 1);
    EXPECT_EQ(Hero().Health(), Hero().Stats().MaxHealth());

    Someone.Clear(SceneNames::Spaceship);
    EXPECT_THAT(Someone.Record().BossesKilled(), testing::ElementsAre("Spaceship protector"));
    Someone.VisitVillage();
    EXPECT_TRUE(Game().Quests[1]->Finished());
    EXPECT_GE(Hero().Level(), 2);
    QuitAndContinue();
}

TEST_F(PlayedGame, SlowStandingStillInAFightGetsTheHeroKilled) {
    Someone.StartNewGame();
    for (const std::string location : std::span(Route).first(3)) {
        // Deaths are checked before the location is cleared, because the clearing fight could add
        // deaths of its own.
        Someone.VisitVillage();
        Someone.TravelTo(location);
        Someone.StandStillInAFight();
        EXPECT_EQ(Someone.Record().Of(location).Deaths, 1);
        Someone.Clear(location);
    }
}

class Campaign : public testing::WithParamInterface<WeaponAnimationType>, public PlayedGame {
protected:
    static constexpr int MostReplays = 6;
    /// Most games have none.
    static constexpr int FewDeaths = 8;

    // GoogleTest sets the parameter before it constructs the fixture, so GetParam can be read
    // here.
    Campaign() : PlayedGame(GetParam()) {}

    static std::vector<std::string> AchievementsMissing() {
        // The cast to a reference throws std::bad_cast if another games service is installed.
        const auto& service = dynamic_cast<LocalGamesService&>(GamesService::Instance());
        std::vector<std::string> missing;
        for (const Achievement* achievement : Service<World>().FindComponents<Achievement>())
            if (!service.IsUnlocked(achievement->GameServiceID()))
                missing.push_back(achievement->ID());
        return missing;
    }
};

TEST_P(Campaign, SlowFromNewGameToTheLastQuestWithoutGrinding) {
    Someone.StartNewGame();
    for (const std::string location : Route) {
        Someone.VisitVillage();
        // Restarts with six and with twelve locations cleared, after the village visit, so that
        // later play depends on what the save brought back.
        if (location == "Lair" || location == "Purple cave floor 1")
            QuitAndContinue();
        Someone.Clear(location);
    }
    Someone.VisitVillage();

    // A shield game ends with the ShieldSword animation type; the other four keep the one they
    // began with.
    EXPECT_EQ(Hero().GetWeaponAnimationType(), GetParam() == Shield ? ShieldSword : GetParam());
    EXPECT_THAT(Someone.Record().Entries(), testing::SizeIs(1 + Game().GameMaps.Count())) << "the wreckage and the map";
    EXPECT_LE(Someone.Record().Total().Deaths, FewDeaths);
    const std::vector<std::string>& bosses = Someone.Record().BossesKilled();
    // The set drops repeats, so a boss beaten twice still counts as one of the seven.
    EXPECT_THAT(std::set(bosses.begin(), bosses.end()), testing::SizeIs(7));
    EXPECT_EQ(Game().Quests.Count(), 13u);
    for (const QuestPtr& quest : Game().Quests)
        EXPECT_TRUE(quest->Finished()) << quest->Title();
    // Printed before the replays, so the table covers the campaign alone, as does the death limit
    // above.
    PrintDiary();

    // Two achievements ask for a level and a full purse, which a game may fall just short of.
    EXPECT_THAT(Service<World>().FindComponents<Achievement>(), testing::SizeIs(14));
    // The missing list is read anew each round: play stops as soon as it is empty, or after six
    // replays, and front() is reached only when something is missing.
    for (int replays = 0; replays < MostReplays && !AchievementsMissing().empty(); ++replays) {
        std::cout << "Plays the last location again for " << AchievementsMissing().front() << "\n";
        Someone.Clear("LostTemple");
    }
    EXPECT_THAT(AchievementsMissing(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(EachWeapon, Campaign, testing::Values(Rifle, Hammer, Sword, Shield, Gauntlet),
                         [](const auto& test) { return std::string(EnumName(test.param)); });

} // namespace
} // namespace zephyrant
