/*
 * Abilities that guard, push back or protect the hero. The block and the bash only configure a
 * base class, while the wall and the energy shield keep state between calls. Both of these show
 * themselves through Show, then wait: the wall for a timer, the energy shield for the hero's
 * damage command. Each callback captures `this`, so Unbind has to end the wait.
 */
#include "abilities/strategies/AbilityStrategy.h"
#include "kits/reactive/Timers.h"
#include "platform/scene/TypeBuilder.h"

namespace zephyrant {

namespace {

constexpr const char* ShieldSound = "Sounds/Hero/ShieldAbility1";

// Switches the strategy's own object together with its sprite. The sprite is optional; an empty
// handle is skipped.
void Show(SceneObject& strategy, const Handle<SceneObject>& sprite, bool isShown) {
    strategy.SetActive(isShown);
    if (sprite)
        sprite->SetActive(isShown);
}

} // namespace

class ShieldBlockStrategy : public GuardStrategy {
public:
    ShieldBlockStrategy() : GuardStrategy("BlockChance", "ShieldBlock", ShieldSound) {}
};

class ShieldBashStrategy : public LaunchStrategy {
public:
    ShieldBashStrategy()
        : LaunchStrategy({.DamageBuff = 0.5f,
                          .BulletTemplateOverride = "Prefabs/BashBullet",
                          .BulletLifeTime = 0.25f,
                          .AnimationOverride = "Bash",
                          .AttackTypeOverride = WeaponAttackType::Range,
                          .Knockback = 2},
                         "Sounds/Hero/HammerAbility3") {}

    // The inherited StartPoint is described under the name "BashPoint". The call goes to
    // AttackStrategy::Describe, past LaunchStrategy, so a field added to LaunchStrategy's own
    // description would not appear here.
    static void Describe(auto& type) {
        AttackStrategy::Describe(type);
        type.Field("BashPoint", &ShieldBashStrategy::StartPoint);
    }
};

/// Doubles the hero's defence for a while, or until the scene ends.
class ShieldWallStrategy : public AbilityStrategy {
public:
    Handle<SceneObject> ShieldWallSprite;

    static void Describe(auto& type) {
        AbilityStrategy::Describe(type);
        type.Field("ShieldWallSprite", &ShieldWallStrategy::ShieldWallSprite);
    }

    void Unbind() override {
        // Ends because each Lower erases one timer. Going through Lower also takes the defence
        // modifier off the hero, once for each wall.
        while (!walls_.empty())
            Lower(Model<MyCharacterViewModel>());
    }

private:
    void Perform(MyCharacterViewModel& hero) override {
        Show(Object(), ShieldWallSprite, true);
        hero.PlaySound.Execute(ShieldSound);
        hero.PropertiesModifiers.Add(modifier_);
        // The time comes from the modifier itself, so changing its Duration moves the end of the
        // wall too.
        walls_.push_back(Timers::After(modifier_->Duration, [this, &hero] { Lower(hero); }));
    }

    void Lower(MyCharacterViewModel& hero) {
        Show(Object(), ShieldWallSprite, false);
        hero.PropertiesModifiers.Remove(modifier_);
        // Walls last equally long, so the oldest ends first: raised at 0 and 2 seconds, they end
        // at 5 and 7. The front entry is therefore the one whose time is up.
        walls_.erase(walls_.begin());
    }

    PropertiesModifierPtr modifier_ = MakeModifier({.Name = "Defence", .Duration = 5, .Value = 2});
    /// The timers of the walls that stand, oldest first. An ability held in two slots raises two.
    std::vector<Subscription> walls_;
};

/// Sends part of every hit back until it is worn out. It absorbs nothing: it hears of a hit after the hero took it.
class EnergyShieldStrategy : public AbilityStrategy {
public:
    Handle<SceneObject> EnergyShieldSprite;

    static void Describe(auto& type) {
        AbilityStrategy::Describe(type);
        type.Field("EnergyShieldSprite", &EnergyShieldStrategy::EnergyShieldSprite);
    }

    void OnAbilityRemoved(AbstractCreatureViewModel&) override { SwitchOff(); }
    void Unbind() override { subscription_.Dispose(); }

private:
    static constexpr float PointsPerDefence = 2.5f;
    static constexpr float ReflectedShare = 0.2f;

    void Perform(MyCharacterViewModel& hero) override {
        Show(Object(), EnergyShieldSprite, true);
        // Defence 10 gives 25 points. A new use sets the points afresh and does not add to what
        // was left.
        health_ = RoundToInt(static_cast<float>(hero.Stats().Defence()) * PointsPerDefence);
        hero.PlaySound.Execute(ShieldSound);
        subscription_ = hero.AddDamage.Subscribe(
            [this, &hero](const AddDamageCommand& command) { Reflect(command.Argument, hero); });
    }

    void Reflect(const Damage& hit, MyCharacterViewModel& hero) {
        // Tested before the hit is counted, so the hit that wears the shield out is still
        // reflected and the next one switches it off. With 25 points and hits of 20, two hits send
        // back 4 each and leave 5, then -15; the third sends back nothing.
        if (health_ <= 0)
            return SwitchOff();
        const CreaturePtr attacker = hit.Source.lock();
        // A hit whose source is unset or already gone costs the shield no points.
        if (!attacker)
            return;
        // At least 1 goes back: a hit of 2 would otherwise round from 0.4 to 0.
        const int value = std::max(1, RoundToInt(static_cast<float>(hit.Value) * ReflectedShare));
        // No Source is set, so the attacker's side cannot trace this damage back to the hero
        // through it.
        attacker->AddDamage.Execute(Damage{.Value = value, .WeaponAttackType = WeaponAttackType::Melee});
        hero.LastTarget = attacker;
        health_ -= hit.Value;
    }

    void SwitchOff() {
        Show(Object(), EnergyShieldSprite, false);
        subscription_.Dispose();
    }

    int health_ = 0;
    Subscription subscription_;
};

ZEPHYRANT_COMPONENT(ShieldBlockStrategy);
ZEPHYRANT_COMPONENT(ShieldBashStrategy);
ZEPHYRANT_COMPONENT(ShieldWallStrategy);
ZEPHYRANT_COMPONENT(EnergyShieldStrategy);

} // namespace zephyrant
