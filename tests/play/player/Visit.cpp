/*
 * Plays one level by choosing errands, walking to them and doing them until none is left in reach.
 * RunErrands picks with Choose and hands over to Run, which goes there by Reach and then fights,
 * uses or touches; foes met on the way are fought inside Reach. Time passes only while the hands
 * or the walker let frames go by, and on each of those Watch may end the visit by throwing through
 * whatever call is waiting. Failed errands rest in shelved_ for a while, which keeps the loop from
 * choosing them again at once.
 */
#include "play/player/Visit.h"

#include "creatures/view/EnemyView.h"
#include "kits/platformer/PathMover.h"
#include "level/Scenery.h"
#include "platform/physics/Collider.h"
#include "platform/ui/UiSystem.h"
#include "play/player/Sight.h"
#include "quests/view/QuestTriggerView.h"

namespace zephyrant::player {
namespace {

// Seconds.
constexpr double LongestVisit = 1200;
constexpr double LongestWalk = 90;
constexpr double LongestLull = 60;
/// Without wounding the enemy.
constexpr double LongestFruitlessFight = 10;
/// For an enemy to come down, or back.
constexpr double LongestWaitForFoe = 1.5;
constexpr double UntilAnotherTry = 45;
// As long as the visit itself, so such an entry outlasts the deadline.
constexpr double ForGood = LongestVisit;
constexpr double LootFalls = 0.7;
constexpr double Reading = 2;
constexpr float FoeWithin = 2.5f;
constexpr float GoldWithin = 6;

// Units.
constexpr float SameSpot = 0.75f;
constexpr float BossWithin = 8;

/// On a lift or a timed bridge, which is no place to stop.
bool IsInTransit() {
    // Having no ground at all, as in a jump, counts as transit too.
    const Collider* ground = HeroMotor().Ground();
    return !ground || ground->GetComponent<PathMover>() || ground->GetComponent<DisableByTimer>();
}

Goal Around(Vec2 place, float radius) {
    return [place, radius](Vec2 feet) { return glm::distance(feet, place) < radius; };
}

} // namespace

Visit::Visit(Hands& hands, std::uint64_t seed)
    : hands_(hands), hero_(HeroBody()), survey_(hero_->Root(), HeroMotor()), walker_(hands, survey_, seed),
      fighter_(seed + 1), deadline_(hands.Seconds() + LongestVisit),
      watch_(hands.FramePassed.Subscribe([this] { Watch(); })) {}

void Visit::Watch() {
    // A body that is gone while the hero is not dead means that the level was left, which ends the
    // visit without a death.
    if (!hero_ || IsHeroDead())
        throw VisitEnded{.HasDied = IsHeroDead()};
    if (hands_.Seconds() > deadline_)
        throw Stuck("the visit does not end; " + WhatIsLeft());
    if (!Service<UiSystem>().TopScope())
        fighter_.React();
}

void Visit::RunErrands() {
    for (;;) {
        Settle();
        if (EnemiesInView().empty() && !IsInTransit())
            AtLeisure.Raise();
        // A boss fight puts all other errands off; they are looked up again once it is over.
        if (IsBossWounded()) {
            KeepAtTheBoss();
            continue;
        }
        std::vector<Errand> errands = FindErrands();
        std::erase_if(errands, [this](const Errand& errand) { return IsShelved(errand); });
        const auto errand = Choose(errands);
        if (!errand)
            return;
        Run(*errand);
    }
}

/// One that flies is out of reach for much of the time, which is no reason to wander off.
void Visit::KeepAtTheBoss() {
    if (const auto foe = NearestFoe())
        return Fight(*foe);
    const std::vector<EnemyView*> enemies = Enemies();
    const auto boss = std::ranges::find_if(enemies, [](EnemyView* enemy) { return enemy->Enemy().IsBoss(); });
    if (boss == enemies.end())
        return walker_.Linger();
    // Within 8 units of the boss, or with no way to get there, the hero lingers until it comes
    // within reach.
    const Goal nearby = Around((*boss)->Centre(), BossWithin);
    if (nearby(HeroMotor().Position) || !walker_.Approach(nearby))
        walker_.Linger();
}

void Visit::OpenWayTo(SceneObject& portal) {
    const Errand exit{Errand::Kind::Use, portal};
    std::size_t switchesWorked = 0;
    // The minute starts again whenever experience has grown, so a long level may go on as long as
    // something is gained in it.
    for (double lullEnd = hands_.Seconds() + LongestLull; hands_.Seconds() < lullEnd;) {
        const int experience = HeroState().Experience();
        RunErrands();
        if (exit.IsOpen() && Choose({exit})) {
            if (Reach(exit))
                return;
            continue;
        }
        std::vector<Errand> switches = FindReusableSwitches();
        std::erase_if(switches, [this](const Errand& errand) { return !Choose({errand}); });
        // The switches take turns: with three of them the choice goes 0, 1, 2, 0.
        if (!switches.empty() && EnemiesInView().empty())
            Run(switches[switchesWorked++ % switches.size()]);
        else
            walker_.Linger();
        if (HeroState().Experience() != experience)
            lullEnd = hands_.Seconds() + LongestLull;
    }
    throw Stuck(fmt::format("\"{}\" is {}; {}", portal.Name(), exit.IsOpen() ? "out of reach" : "shut", WhatIsLeft()));
}

void Visit::Run(const Errand& errand) {
    const bool isThere = Reach(errand);
    // Reach also gives up when the errand closes on the way, which leaves nothing to do or to
    // shelve.
    if (!errand.IsOpen())
        return;
    if (!isThere)
        return shelved_.push_back(
            {errand.Target,
             hands_.Seconds() + (errand.What == Errand::Kind::Fight ? LongestWaitForFoe : UntilAnotherTry)});
    if (errand.What == Errand::Kind::Fight)
        return Fight(errand);

    Hands::LetGo();
    if (errand.What == Errand::Kind::Use)
        hands_.Press("Use");
    if (errand.IsOpen() && errand.Target->GetComponent<QuestTriggerView>())
        return hands_.Wait(Reading);
    // Still open after being used or touched, so another try would change nothing and RunErrands
    // would never finish. Items are left out and may be tried again.
    if (errand.IsOpen() && errand.Target->GetLayer() != Layer::Item)
        shelved_.push_back({errand.Target, hands_.Seconds() + ForGood});
    for (const double end = hands_.Seconds() + (errand.IsOpen() ? LootFalls : 0); hands_.Seconds() < end;)
        walker_.Linger();
}

void Visit::GoTo(SceneObject& usable) {
    if (!Reach({Errand::Kind::Use, usable}))
        throw Stuck(fmt::format("found no way to \"{}\"", usable.Name()));
    Hands::LetGo();
}

void Visit::Use(SceneObject& usable) {
    GoTo(usable);
    hands_.Press("Use");
}

bool Visit::IsShelved(const Errand& errand) const {
    return std::ranges::any_of(shelved_, [&](const Shelved& entry) {
        return entry.Target == errand.Target && hands_.Seconds() < entry.Until;
    });
}

/// The nearest, but those from which there is no way back come last.
std::optional<Errand> Visit::Choose(const std::vector<Errand>& errands) {
    // Planning needs solid ground, as the times start from the spots beside the feet.
    Settle();
    const Vec2 here = HeroMotor().Position;
    const Survey::Times there = survey_.TimesFrom(HeroMotor());
    const Survey::Times back = survey_.TimesTo(Around(here, SameSpot));
    std::optional<Errand> best;
    std::pair least{true, Unreachable};
    for (const Errand& errand : errands) {
        const auto place = survey_.Nearest(there, errand.Places());
        if (!place)
            continue;
        // False sorts before true, so an errand 20 seconds away with a way back beats one 3
        // seconds away without. Time decides only between equals.
        const std::pair rank{survey_.TimeAt(back, *place) == Unreachable, survey_.TimeAt(there, *place)};
        // The limit is in seconds of travel, and an item beyond it is passed over even if nothing
        // else is left.
        const bool isGold = errand.What == Errand::Kind::Touch && errand.Target->GetLayer() == Layer::Item;
        if (rank < least && !(isGold && rank.second > GoldWithin)) {
            least = rank;
            best = errand;
        }
    }
    return best;
}

std::optional<Errand> Visit::NearestFoe() const {
    std::optional<Errand> nearest;
    const std::vector<EnemyView*> enemies = IsInTransit() ? std::vector<EnemyView*>() : EnemiesInView();
    if (enemies.empty())
        return nearest;
    const Vec2 here = HeroMotor().Position;
    // The search stops at 2.5 seconds, so a foe that is close in a straight line but a long way
    // round is ignored, unless the hero can already fight it from here.
    const Survey::Times times = survey_.TimesFrom(HeroMotor(), FoeWithin);
    float least = Unreachable;
    for (EnemyView* enemy : enemies) {
        const Errand foe{Errand::Kind::Fight, enemy->Object()};
        const float distance = glm::distance(here, enemy->Centre());
        if (distance < least && !IsShelved(foe) && (foe.Places()(here) || survey_.Nearest(times, foe.Places()))) {
            least = distance;
            nearest = foe;
        }
    }
    return nearest;
}

bool Visit::Reach(const Errand& errand) {
    for (double end = hands_.Seconds() + LongestWalk; errand.IsOpen() && hands_.Seconds() < end;) {
        if (const auto foe = NearestFoe()) {
            const double start = hands_.Seconds();
            Fight(*foe);
            // Time spent fighting is given back, so the 90 seconds count walking alone.
            end += hands_.Seconds() - start;
        } else if (!IsInTransit() && errand.Places()(HeroMotor().Position)) {
            // Arriving at speed is not enough, as the hero could slide out of the place again; it
            // lingers until it stands still.
            if (HeroMotor().Velocity.x == 0)
                return true;
            walker_.Linger();
        } else if (!walker_.Approach(errand.Places())) {
            return false;
        }
    }
    return false;
}

/// Until it is dead or out of reach, or another is nearer.
void Visit::Fight(const Errand& foe) {
    auto& enemy = foe.Target->RequireComponent<EnemyView>();
    int health = enemy.Enemy().Health();
    double lastWound = hands_.Seconds();
    double lastChance = hands_.Seconds();
    while (foe.IsOpen() && hands_.Seconds() < lastChance + LongestWaitForFoe) {
        // The exchange stores the new health and yields the old one, so any change restarts the
        // count. After 10 seconds without one the foe is shelved for 5, which lets NearestFoe
        // offer another.
        if (const int now = enemy.Enemy().Health(); std::exchange(health, now) != now)
            lastWound = hands_.Seconds();
        if (hands_.Seconds() > lastWound + LongestFruitlessFight)
            return shelved_.push_back({foe.Target, hands_.Seconds() + LongestFruitlessFight / 2});

        const bool isInPlace = HeroMotor().IsGrounded() && foe.Places()(HeroMotor().Position);
        const bool isClosingIn = !isInPlace && walker_.Approach(foe.Places());
        if (!isClosingIn)
            walker_.Linger(Fighter::DirectionTo(enemy));
        // Renewed while the hero is in place or on the way, so the fight is dropped only after 1.5
        // seconds with neither.
        if (isInPlace || isClosingIn)
            lastChance = hands_.Seconds();
        // In place the hero sticks to its target; while still closing in, it returns so that the
        // caller can pick the nearer foe.
        if (const auto nearest = isInPlace ? std::nullopt : NearestFoe(); nearest && nearest->Target != foe.Target)
            return;
    }
}

void Visit::Settle() {
    while (!HeroMotor().IsGrounded())
        walker_.Linger();
    survey_.Include(HeroMotor());
}

std::string Visit::WhatIsLeft() const {
    std::string left = "left undone:";
    for (const Errand& errand : FindErrands()) {
        const Vec2 place = errand.Target->Position();
        // Foes are listed even when shelved; other errands only if they are not.
        if (errand.What == Errand::Kind::Fight || !IsShelved(errand))
            left += fmt::format(" {} ({:.0f},{:.0f})", errand.Target->Name(), place.x, place.y);
    }
    return left;
}

} // namespace zephyrant::player
