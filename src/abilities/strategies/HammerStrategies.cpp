/*
 * Five abilities, registered as components at the end. Three of them only hand settings to a base
 * class in their constructors, while the charge and the wave drive the hero's commands from their
 * own Perform. The charge spreads its work over a timer; the wave completes a shared descriptor
 * just before it attacks.
 */
#include "abilities/strategies/HammerStrategies.h"

#include "kits/reactive/Timers.h"
#include "platform/scene/TypeBuilder.h"

namespace zephyrant {

class CrushingStrikeStrategy : public AttackStrategy {
public:
    CrushingStrikeStrategy() : AttackStrategy({.DamageBuff = 1.2f, .AnimationOverride = "HammerAbilitiesCast"}) {}
};

class ParryStrategy : public GuardStrategy {
public:
    ParryStrategy() : GuardStrategy("ParryChance", "Parry", "Sounds/Hero/HammerAbility2") {}
};

/// A dash that ends in an ordinary blow.
class ChargeStrategy : public AbilityStrategy {
public:
    Handle<SceneObject> ChargeSprite;

    static void Describe(auto& type) {
        AbilityStrategy::Describe(type);
        type.Field("ChargeSprite", &ChargeStrategy::ChargeSprite);
    }

private:
    static constexpr double DashSeconds = 0.35;

    void Perform(MyCharacterViewModel& hero) override {
        hero.Charge.Execute();
        ChargeSprite->SetActive(true);
        hero.PlaySound.Execute("Sounds/Hero/HammerAbility3");
        // Captures a copy of the handle and no `this`, so the callback must not use the strategy's
        // members. If the sprite is gone after 0.35 seconds, the blow is dropped along with the
        // hiding.
        Timers::After(DashSeconds, [&hero, sprite = ChargeSprite] {
            if (!sprite)
                return;
            sprite->SetActive(false);
            hero.Attack.Execute(AttackDescriptor::DefaultInstance());
        }).Detach();
    }
};

const std::shared_ptr<AttackDescriptor>& CrushingWaveStrategy::AttackDescriptor() {
    struct Wave {
        // The qualified name is needed because inside this class plain `AttackDescriptor` finds
        // the method, not the type.
        std::shared_ptr<zephyrant::AttackDescriptor> Descriptor =
            MakeAttack({.DamageBuff = 1.3f,
                        .BulletTemplateOverride = "Prefabs/CrushingWaveBullet",
                        .AnimationOverride = "CrushingWave",
                        .AttackTypeOverride = WeaponAttackType::Melee});
    };
    return Service<Wave>().Descriptor;
}

void CrushingWaveStrategy::Perform(MyCharacterViewModel& hero) {
    // The descriptor is one shared object, so each use writes its own start point, and does so
    // before the attack receives it.
    AttackDescriptor()->FirePointOverride = StartPoint;
    hero.Attack.Execute(AttackDescriptor());
}

class ExecuteEnemyStrategy : public TransformedBlowStrategy {
public:
    ExecuteEnemyStrategy()
        : TransformedBlowStrategy({.DamageBuff = 1.1f, .KillMargin = 0.15f}, "Sounds/Hero/HammerAbility5",
                                  "execute4.png") {}
};

ZEPHYRANT_COMPONENT(CrushingStrikeStrategy);
ZEPHYRANT_COMPONENT(ParryStrategy);
ZEPHYRANT_COMPONENT(ChargeStrategy);
ZEPHYRANT_COMPONENT(CrushingWaveStrategy);
ZEPHYRANT_COMPONENT(ExecuteEnemyStrategy);

} // namespace zephyrant
