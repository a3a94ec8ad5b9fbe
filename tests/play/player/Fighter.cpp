#include "play/player/Fighter.h"

#include "creatures/model/MyCharacterController.h"
#include "creatures/view/EnemyView.h"
#include "platform/physics/Collider.h"
#include "play/player/Hands.h"
#include "play/player/Sight.h"

namespace zephyrant::player {
namespace {

/// Where a weapon hits, measured from the hero's feet.
struct Reach {
    float Range;
    float Low;
    float High;
};

constexpr Reach MeleeReach{1.7f, 0.5f, 1.9f};
constexpr Reach ShotReach{7, 0.6f, 1.2f};
/// How much farther off than it would go to it still attacks.
constexpr float Slack = 0.6f;

constexpr float HealBelow = 0.55f;
/// Below this share of health, energy is kept for a heal.
constexpr float CarefulBelow = 0.8f;
constexpr int AbilityButtons = 3;

Reach ReachInHand() {
    const WeaponPtr& weapon = HeroState().CreatureEquipment()->WeaponLeft();
    return weapon && weapon->WeaponAttackType() == WeaponAttackType::Range ? ShotReach : MeleeReach;
}

bool Hits(const Reach& reach, Vec2 feet, const Rect& target) {
    if (!target.Overlaps({feet + Vec2(-reach.Range, reach.Low), feet + Vec2(reach.Range, reach.High)}))
        return false;
    const Rect shot{feet + Vec2(-0.1f, 0.45f), feet + Vec2(0.1f, 1.35f)};
    const float gap = std::clamp(feet.x, target.Min.x, target.Max.x) - feet.x;
    return std::abs(gap) < 1 || !Service<Physics>().BoxCast(shot, {gap, 0}, {Layer::Ground, Layer::Walls});
}

/// With only the toes on the ground, where there is no room to turn or to dodge.
bool IsOnBrink(Vec2 feet) {
    return !Service<Physics>().Raycast(feet + Vec2(0, 0.1f), {0, -0.6f}, OneWayLayers | Layer::Ground);
}

bool HasEnemyInLine() {
    const Motor& hero = HeroMotor();
    Reach reach = ReachInHand();
    reach.Range += Slack;
    return std::ranges::any_of(EnemiesInView(), [&](const EnemyView* enemy) {
        return (Fighter::DirectionTo(*enemy) > 0) == hero.IsFacingRight &&
               Hits(reach, hero.Position, BoundsOf(enemy->Object()));
    });
}

/// The later slots hold the dearer abilities, which are worth saving up for.
void UseAbility(int spareEnergy) {
    const MyCharacterViewModel& hero = HeroState();
    const AbilityPtr slots[AbilityButtons] = {hero.Ability1(), hero.Ability2(), hero.Ability3()};
    for (int slot = AbilityButtons; slot >= 1; --slot) {
        const AbilityPtr& ability = slots[slot - 1];
        if (!ability || !ability->IsEnabled())
            continue;
        if (ability->Descriptor().EnergyCost <= spareEnergy)
            Hands::Tap(fmt::format("Ability{}", slot));
        return;
    }
}

} // namespace

Goal Fighter::StrikingPlaces(const EnemyView& enemy) {
    return [reach = ReachInHand(), target = BoundsOf(enemy.Object())](Vec2 feet) {
        // Not from inside it: there would be no way to face.
        return std::abs(feet.x - target.Center().x) > 0.5f && Hits(reach, feet, target) && !IsOnBrink(feet);
    };
}

float Fighter::DirectionTo(const EnemyView& enemy) {
    return enemy.Centre().x < HeroMotor().Position.x ? -1 : 1;
}

void Fighter::React() {
    const MyCharacterViewModel& hero = HeroState();
    const bool attacks = IsDue(attack_, HasEnemyInLine());
    Hands::Set("Fire", attacks);

    constexpr int HealCost = MyCharacterController::HealEnergyCost;
    const float health = static_cast<float>(hero.Health()) / static_cast<float>(hero.Stats().MaxHealth());
    const bool isRested = hero.Energy() >= hero.Stats().MaxEnergy() && !attacks;
    if (IsDue(heal_, health < (isRested ? CarefulBelow : HealBelow) && hero.Energy() >= HealCost)) {
        Hands::Tap("Heal");
        heal_.DueAt.reset();
    } else if (attacks && IsDue(ability_, true)) {
        UseAbility(hero.Energy() - (health < CarefulBelow ? HealCost : 0));
        ability_.DueAt.reset();
    }
}

bool Fighter::IsDue(Urge& urge, bool isWanted) {
    if (!isWanted)
        urge.DueAt.reset();
    else if (!urge.DueAt)
        urge.DueAt = GameClock().Time() + chance_.Range(urge.Quickest, urge.Slowest);
    return urge.DueAt && GameClock().Time() >= *urge.DueAt;
}

} // namespace zephyrant::player
