/*
 * Takes the scripted player from the menu through whole levels. Clear and VisitVillage get to a
 * scene by TravelTo and play in it through Survive, which makes a Visit and turns its end by
 * exception into a plain result. Seeds for visits and walkers come from chance_ one after another,
 * so the order of these calls is part of what makes a game repeatable. Portals are looked up from
 * the hero's body, so the hero must be in the level by then.
 */
#include "play/player/Player.h"

#include "core/model/SceneNames.h"
#include "core/model/ZEFGameViewModel.h"
#include "core/view/SceneChanger.h"
#include "core/view/SceneHelpers.h"
#include "creatures/view/EnemyView.h"
#include "platform/scene/World.h"
#include "play/player/Sight.h"
#include "play/player/Tutorial.h"
#include "play/player/Visit.h"

namespace zephyrant::player {
namespace {

constexpr int MostAttempts = 12;
/// After so many in a row, it goes to spend what it has earned.
constexpr int FailuresBeforeShopping = 2;
/// Units. A portal this near the start only leads back.
constexpr float ByTheStart = 10;
constexpr double LongestLastStand = 120;

bool IsUnlocked(std::string_view location) {
    return std::ranges::any_of(ZEFGameViewModel::Instance().GameMaps,
                               [&](const auto& map) { return map->Name() == location && map->IsEnabled(); });
}

std::vector<SceneChanger*> Portals() {
    return HeroBody()->Root().GetComponentsInChildren<SceneChanger>(true);
}

SceneChanger& PortalTo(std::string_view location) {
    for (SceneChanger* portal : Portals())
        if (portal->SceneNameToLoad == location)
            return *portal;
    throw Stuck(fmt::format("\"{}\" is locked, and no portal leads there", location));
}

/// To the next location; at the end of a branch, to the village.
SceneChanger& WayOnward() {
    // Village gives way to any other target: with portals to Village and X, in either order, the
    // result is X. Distance is taken from where the hero stands now, so this has to run on
    // arrival, before walking off.
    SceneChanger* onward = nullptr;
    for (SceneChanger* portal : Portals())
        if (glm::distance(portal->Object().Position(), HeroMotor().Position) > ByTheStart)
            if (!onward || onward->SceneNameToLoad == SceneNames::Village)
                onward = portal;
    if (!onward)
        throw Stuck("the level has no way onward");
    return *onward;
}

} // namespace

Player::Player(WeaponAnimationType style, std::uint64_t seed)
    : outfitter_(hands_, style), diary_(hands_), chance_(seed) {}

void Player::ReachMainMenu() {
    hands_.WaitForScene(SceneNames::MainMenu);
    hands_.Wait(1);
}

void Player::StartNewGame() {
    ReachMainMenu();
    hands_.Click("NewGameButton");
    hands_.WaitUntil([] { return Service<World>().IsLoaded(SceneNames::StartingMovie); }, "the movie");
    hands_.Wait(1);
    hands_.Click("SkipButton");
    hands_.WaitForScene(SceneNames::Wreckage);
    FollowTutorial(hands_, chance_.Next());
    hands_.WaitForScene(SceneNames::Village);
}

void Player::Continue() {
    ReachMainMenu();
    hands_.Click("ContinueButton");
    hands_.WaitForScene(SceneNames::Village);
}

void Player::Quit() {
    hands_.Press("UIMenuPause");
    hands_.Click("Menu/Buttons/QuitButton");
    hands_.WaitUntil([] { return Application::Current().IsQuitRequested(); }, "the game to quit");
}

void Player::VisitVillage() {
    TravelTo(SceneNames::Village);
    // The order matters: the first dressing lets the trade start from the best gear already owned,
    // the second puts on what was bought, and training gets what is left of the purse.
    Survive([this](Visit& visit) {
        visit.RunErrands();
        outfitter_.Dress();
        visit.Use(Service<World>().FindComponent<StoreOpener>()->Object());
        outfitter_.Trade();
        outfitter_.Dress();
        outfitter_.Train();
    });
}

void Player::Clear(const std::string& location) {
    // The village comes before the third, fifth, seventh, ninth and eleventh attempts. A quest
    // left undone counts as a failure just as a death does.
    for (int failures = 0; failures < MostAttempts; ++failures) {
        if (failures > 0 && failures % FailuresBeforeShopping == 0)
            VisitVillage();
        TravelTo(location);
        SceneChanger& exit = WayOnward();
        // Copied, because the portal goes away with its scene, while the name is still needed to
        // wait for the next one.
        const std::string next = exit.SceneNameToLoad;
        bool isDone = false;
        const bool isAlive = Survive([&](Visit& visit) {
            const Subscription dressing = visit.AtLeisure.Subscribe([this] { outfitter_.Dress(); });
            visit.OpenWayTo(exit.Object());
            isDone = std::ranges::none_of(FindErrands(), &Errand::IsForQuest);
            visit.Use(exit.Object());
        });
        if (isAlive)
            hands_.WaitForScene(next);
        if (isAlive && isDone)
            return;
    }
    throw Stuck(fmt::format("{} attempts at \"{}\" ended in death or with a quest undone", MostAttempts, location));
}

void Player::TravelTo(const std::string& location) {
    if (CurrentScene() == location)
        return;
    if (IsUnlocked(location)) {
        hands_.Click("PortalButton");
        hands_.Click("WorldMapContent/" + location);
    } else {
        // PortalTo runs inside the visit, after arrival, because it searches the level that the
        // hero is in.
        TravelTo(SceneNames::Village);
        Survive([&](Visit& visit) { visit.Use(PortalTo(location).Object()); });
    }
    hands_.WaitForScene(location);
}

void Player::StandStillInAFight() {
    const Handle<SceneObject> hero = HeroBody();
    Survey survey(hero->Root(), HeroMotor());
    Walker walker(hands_, survey, chance_.Next());
    const auto isBesideEnemy = [](Vec2 feet) {
        return std::ranges::any_of(
            Enemies(), [&](EnemyView* enemy) { return glm::distance(enemy->Object().Position(), feet) < 2; });
    };
    while (!IsHeroDead() && !isBesideEnemy(HeroMotor().Position))
        if (!walker.Approach(isBesideEnemy))
            throw Stuck("there is no enemy to walk up to");
    Hands::LetGo();
    const std::string location = CurrentScene();
    // The old body has to vanish first: the scene keeps its name on reloading, so waiting for the
    // name alone could end at once.
    hands_.WaitUntil([&] { return !hero; }, "death", LongestLastStand);
    hands_.WaitForScene(location);
}

bool Player::Survive(const std::function<void(Visit&)>& play) {
    const Handle<SceneObject> hero = HeroBody();
    const std::string location = CurrentScene();
    try {
        // The visit lives inside the try block, so its frame subscription ends before the handler
        // waits; otherwise Watch would throw again during that wait. Leaving the level also
        // arrives as VisitEnded, but with HasDied false, and counts as survival. Stuck passes
        // through.
        Visit visit(hands_, chance_.Next());
        play(visit);
    } catch (const VisitEnded& end) {
        if (end.HasDied) {
            Hands::LetGo();
            hands_.WaitUntil([&] { return !hero; }, "the level to reload");
            hands_.WaitForScene(location);
            return false;
        }
    }
    return true;
}

} // namespace zephyrant::player
