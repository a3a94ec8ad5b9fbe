/*
 * Sword abilities, from single blows to a lasting ring. Two only configure a base class; the
 * others build their own descriptors and pass them to the hero's attack or damage calculation. The
 * power strike delays its blow with a timer, and bleeding attaches a modifier made for that one
 * blow. The ring works through collisions: its first use subscribes to the blades, and later uses
 * merely switch the object on again.
 */
#include "abilities/strategies/AbilityStrategy.h"
#include "creatures/view/EnemyView.h"
#include "kits/reactive/Timers.h"
#include "platform/physics/Collider.h"
#include "platform/physics/TriggerEvents.h"
#include "platform/scene/TypeBuilder.h"

namespace zephyrant {

/// A heavy blow after a short wind-up.
class PowerStrikeStrategy : public AbilityStrategy {
    static constexpr float JumpStrength = 200;
    static constexpr double WindUpSeconds = 0.2;

    void Perform(MyCharacterViewModel& hero) override {
        hero.Jump.Execute(JumpStrength);
        // The descriptor is copied into the callback, which therefore needs nothing from the
        // strategy when the 0.2 seconds are over.
        Timers::After(WindUpSeconds, [&hero, blow = descriptor_] { hero.Attack.Execute(blow); }).Detach();
    }

    AttackDescriptorPtr descriptor_ = MakeAttack({.DamageBuff = 1.3f, .AnimationOverride = "PowerStrikeAndBleeding"});
};

class PowerWaveStrategy : public LaunchStrategy {
public:
    PowerWaveStrategy()
        : LaunchStrategy({.DamageBuff = 1.1f,
                          .BulletTemplateOverride = "Prefabs/PowerWaveBullet",
                          .AttackTypeOverride = WeaponAttackType::Range},
                         "Sounds/Hero/SwordAbility2") {}
};

/// A plain blow whose wound then takes the hero's damage, as it was at the blow, every second.
class BleedingStrategy : public AbilityStrategy {
    static constexpr float Seconds = 5;

    void Perform(MyCharacterViewModel& hero) override {
        // Made anew for each blow because its value depends on the hero's damage at that moment.
        // Damage 30 gives -30 per second, 150 over the 5 seconds; a later change of the hero's
        // damage does not alter a wound already dealt.
        const auto wound = MakeModifier({.Name = "Health",
                                         .Duration = Seconds,
                                         .Value = -static_cast<float>(hero.Stats().Damage()),
                                         .PropertiesModifierType = PropertiesModifierType::AddPerSecond});
        hero.Attack.Execute(MakeAttack({.PropertiesModifier = wound, .AnimationOverride = "PowerStrikeAndBleeding"}));
    }
};

class SpiritualSwordStrategy : public TransformedBlowStrategy {
public:
    SpiritualSwordStrategy()
        : TransformedBlowStrategy(
              {.DamageBuff = 1.1f, .IgnoreDefence = 1, .AttackTypeOverride = WeaponAttackType::Melee},
              "Sounds/Hero/SwordAbility4", "SpiritSword.png") {}
};

/// Switches its own object on for a while. Every TriggerEvents on or below it is a blade.
class RingOfBladesStrategy : public AbilityStrategy {
public:
    LayerMask Layers = LayerMask::All();

    static void Describe(auto& type) {
        AbilityStrategy::Describe(type);
        type.Field("Layers", &RingOfBladesStrategy::Layers);
    }

private:
    static constexpr double Seconds = 6;
    /// Between two cuts of one blade, however many enemies it touches; in real time.
    static constexpr double CutPeriod = 1;

    void Perform(MyCharacterViewModel& hero) override {
        Object().SetActive(true);
        // Only the first use subscribes. Subscribing again would give each blade a second callback
        // with its own `nextCut`, and so a second cut per period.
        if (!std::exchange(areBladesSharp_, true))
            for (TriggerEvents* blade : Object().GetComponentsInChildren<TriggerEvents>(true))
                Sharpen(*blade, hero);
        // The handle is tested because the ring's object may be gone before the 6 seconds are
        // over.
        Timers::After(Seconds, [ring = Handle<SceneObject>(Object())] {
            if (ring)
                ring->SetActive(false);
        }).Detach();
        hero.PlaySound.Execute("Sounds/Hero/SwordAbility5");
    }

    void Sharpen(TriggerEvents& blade, MyCharacterViewModel& hero) {
        // `nextCut` lives in the callback, one per blade, which is why the lambda is mutable. It
        // starts at 0, so the first touch can cut at once. After a cut at 10.0 the blade ignores
        // everything until 11.0, yet another blade may still cut the same enemy meanwhile.
        Keep(blade.Stayed.Subscribe([this, &hero, nextCut = 0.0](Collider& other) mutable {
            const double now = GameClock().RealTime();
            if (!HasReached(now, nextCut) || !Layers.Contains(other.Object().GetLayer()))
                return;
            if (auto* enemy = other.GetComponent<EnemyView>()) {
                // Set only when an enemy is found, so touching some other collider does not use up
                // the blade's cut.
                nextCut = now + CutPeriod;
                Cut(*enemy, hero);
            }
        }));
    }

    void Cut(EnemyView& enemy, MyCharacterViewModel& hero) const {
        // Worked out at every cut, so a change in the hero's damage during the ring counts from
        // the next cut on.
        Damage hit = hero.CalculateTotalDamage(WeaponAttackType::Melee, descriptor_, /*disableCritical=*/true);
        hit.Target = Share(enemy.Enemy());
        enemy.ExecuteAddDamage(hit);
    }

    AttackDescriptorPtr descriptor_ = MakeAttack({.DamageBuff = 1.1f});
    bool areBladesSharp_ = false;
};

ZEPHYRANT_COMPONENT(PowerStrikeStrategy);
ZEPHYRANT_COMPONENT(PowerWaveStrategy);
ZEPHYRANT_COMPONENT(BleedingStrategy);
ZEPHYRANT_COMPONENT(SpiritualSwordStrategy);
ZEPHYRANT_COMPONENT(RingOfBladesStrategy);

} // namespace zephyrant
