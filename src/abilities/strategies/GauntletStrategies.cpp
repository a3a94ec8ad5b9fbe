/*
 * Performs the gauntlet's abilities, which either place a device or fire a special bullet. Placing
 * goes through Replace, which swaps the device in a remembered place for a new one; each strategy
 * then sets up what it gets back. The shots only describe their attack and leave the rest to their
 * base classes.
 */
#include "abilities/strategies/AbilityStrategy.h"
#include "engine/extensions/SceneObjectExtensions.h"
#include "kits/behaviour/StateMachine.h"
#include "kits/pooling/Spawner.h"
#include "level/UniversalBullet.h"
#include "platform/scene/TypeBuilder.h"

namespace zephyrant {

/// An ability that puts a device down where the hero stands.
class PlacingStrategy : public AbilityStrategy {
public:
    Template Device;

    static void Describe(auto& type) {
        AbilityStrategy::Describe(type);
        type.Field("Device", &PlacingStrategy::Device);
    }

protected:
    /// Takes back the device that `place` remembers, if that is still out, and remembers the new one there.
    SceneObject& Replace(SpawnHandle& place, MyCharacterViewModel& hero) const {
        // The old device goes before the new one is made, while the handle still refers to it.
        place.Despawn();
        // The device appears at the position of the attached view's object, not at that of the
        // strategy's own.
        SceneObject& device = SceneObjectExtensions::InstantiateInPool(Device, AttachedView().Object().Position());
        place = device;
        hero.PlaySound.Execute("Sounds/ElectricAttack2");
        return device;
    }
};

class DefensiveTurretStrategy : public PlacingStrategy {
    static constexpr double Seconds = 21;

    // A turret is taken away after 21 seconds, or sooner when the ability is used again.
    void Perform(MyCharacterViewModel& hero) override {
        Service<Spawner>().DespawnAfter(Replace(createdTurret_, hero), Seconds);
    }

    SpawnHandle createdTurret_;
};

// StartPoint has to be set on the component, as the grenade leaves from there.
class EnergyGrenadeStrategy : public LaunchStrategy {
public:
    EnergyGrenadeStrategy()
        : LaunchStrategy({.DamageBuff = 1.1f,
                          .BulletTemplateOverride = "Prefabs/EnergyGrenadeBullet",
                          .AttackTypeOverride = WeaponAttackType::Range,
                          .Knockback = 3},
                         "Sounds/Hero/GauntletAbility4") {}
};

/// The turret stands until the next one replaces it.
class HealingTurretStrategy : public PlacingStrategy {
    static constexpr float ShareOfHealth = 0.05f;

    void Perform(MyCharacterViewModel& hero) override {
        // A hero with 100 health gets 5. With 5 health the share is 0.25, which rounds to 0 and is
        // raised to 1, so that the turret still heals.
        const int amount = std::max(1, RoundToInt(static_cast<float>(hero.Stats().MaxHealth()) * ShareOfHealth));
        Replace(createdTurret_, hero).RequireComponent<StateMachine>().SetVariable("AddHealth", amount);
    }

    SpawnHandle createdTurret_;
};

// Unlike the grenade it sets no fire point of its own.
class EnergyShotStrategy : public AttackStrategy {
public:
    EnergyShotStrategy()
        : AttackStrategy({.DamageBuff = 2,
                          .BulletTemplateOverride = "Prefabs/EngineersBullet",
                          .AttackTypeOverride = WeaponAttackType::Range},
                         "Sounds/Hero/GauntletAbility4") {}
};

/// The third mine takes the place of the first.
class EnergyMineStrategy : public PlacingStrategy {
    static constexpr int BaseDamage = 10;
    static constexpr int SciencePerDamage = 5;

    void Perform(MyCharacterViewModel& hero) override {
        // The index runs 0, 1, 2 and gives the places 0, 1, 0, so two mines at most are
        // remembered.
        SceneObject& mine = Replace(mines_[currentIndex_++ % mines_.size()], hero);
        // With a Science of 20 the damage is 20 / 5 + 10 = 14. It is worked out when the mine is
        // laid, so later changes to the hero's stats do not alter it.
        mine.RequireComponent<UniversalBullet>().Damage =
            Damage{.Value = hero.Stats().Science() / SciencePerDamage + BaseDamage,
                   .Source = Share(hero),
                   .WeaponAttackType = WeaponAttackType::Range};
    }

    std::array<SpawnHandle, 2> mines_;
    std::size_t currentIndex_ = 0;
};

// PlacingStrategy is left out, since it does not define Perform and cannot be created.
ZEPHYRANT_COMPONENT(DefensiveTurretStrategy);
ZEPHYRANT_COMPONENT(EnergyGrenadeStrategy);
ZEPHYRANT_COMPONENT(HealingTurretStrategy);
ZEPHYRANT_COMPONENT(EnergyShotStrategy);
ZEPHYRANT_COMPONENT(EnergyMineStrategy);

} // namespace zephyrant
