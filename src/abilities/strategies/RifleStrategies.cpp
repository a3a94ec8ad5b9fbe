/*
 * Four of these abilities are ordinary attacks that differ only in the settings and sound given to
 * AttackStrategy. The fifth changes the hero's state at once and leaves a detached timer to change
 * it back. Its two halves have to mirror each other: what Perform sets or adds, the callback
 * resets or removes.
 */
#include "abilities/strategies/AbilityStrategy.h"
#include "kits/reactive/Timers.h"
#include "platform/scene/TypeBuilder.h"

namespace zephyrant {

class PowerShotStrategy : public AttackStrategy {
public:
    PowerShotStrategy()
        : AttackStrategy({.DamageBuff = 1.3f, .BulletTemplateOverride = "Prefabs/PowerShotBullet"},
                         "Sounds/Hero/GunAbility1") {}
};

class PikeShotStrategy : public AttackStrategy {
public:
    PikeShotStrategy()
        : AttackStrategy(
              {.DamageBuff = 1.3f, .BulletTemplateOverride = "Prefabs/PikeShotBullet", .IsBulletChild = true},
              "Sounds/Hero/GauntletAbility4") {}
};

class SlowShotStrategy : public AttackStrategy {
public:
    // The modifier is made once per strategy, not once per shot. No DamageBuff is given, so the
    // shot keeps the descriptor's default.
    SlowShotStrategy()
        : AttackStrategy({.BulletTemplateOverride = "Prefabs/SlowShotBullet",
                          .PropertiesModifier = MakeModifier({.Name = "MovingSpeed", .Duration = 2, .Value = 0.5f})},
                         "Sounds/Hero/GunAbility3") {}
};

class LazerShotStrategy : public AttackStrategy {
public:
    LazerShotStrategy()
        : AttackStrategy({.DamageBuff = 1.5f, .BulletTemplateOverride = "Prefabs/LazerShotBullet", .IgnoreDefence = 1},
                         "Sounds/Hero/GunAbility4") {}
};

/// Turns ordinary fire into a fast, weak stream, and locks the abilities meanwhile. It runs on across scenes.
class PowerGunStrategy : public AbilityStrategy {
    // Used for both the weapon look and the timer, so that the two last equally long.
    static constexpr float Seconds = 12;

    void Perform(MyCharacterViewModel& hero) override {
        hero.IsAbilitiesEnabled = false;
        hero.AttackDescriptorOverride = descriptor_;
        hero.ViewModifiers.Add(viewModifier_);
        hero.PropertiesModifiers.Add(attackRateModifier_);
        // The pointers are copied into the callback so that it can run without the strategy, and
        // so that it removes the very modifiers that were added. The hero is held by reference and
        // must outlive the 12 seconds.
        Timers::After(Seconds, [&hero, look = viewModifier_, haste = attackRateModifier_] {
            hero.IsAbilitiesEnabled = true;
            hero.AttackDescriptorOverride = nullptr;
            hero.ViewModifiers.Remove(look);
            hero.PropertiesModifiers.Remove(haste);
        }).Detach();
    }

    ViewModifierPtr viewModifier_ = MakeWeaponLook("PowerGun.png", Seconds);
    AttackDescriptorPtr descriptor_ =
        MakeAttack({.DamageBuff = 0.33f, .BulletTemplateOverride = "Prefabs/PulseRifleBullet"});
    // Unlike the slowing modifier above, this one names its type: 4 is added to the attack rate.
    PropertiesModifierPtr attackRateModifier_ =
        MakeModifier({.Name = "AttackRate", .Value = 4, .PropertiesModifierType = PropertiesModifierType::Add});
};

ZEPHYRANT_COMPONENT(PowerShotStrategy);
ZEPHYRANT_COMPONENT(PikeShotStrategy);
ZEPHYRANT_COMPONENT(SlowShotStrategy);
ZEPHYRANT_COMPONENT(LazerShotStrategy);
ZEPHYRANT_COMPONENT(PowerGunStrategy);

} // namespace zephyrant
