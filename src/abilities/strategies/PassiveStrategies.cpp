#include "abilities/strategies/AbilityStrategy.h"
#include "platform/scene/TypeBuilder.h"

namespace zephyrant {

/// An ability that is never used, and acts for as long as it is selected. Selecting it again does not stack.
class PassiveStrategy : public AbilityStrategy {
public:
    void OnAbilitySelected(AbstractCreatureViewModel& creature, CreatureAbilityViewModel&) override {
        OnAbilityRemoved(creature);
        SetApplied(AsHero(creature), true);
    }

    void OnAbilityRemoved(AbstractCreatureViewModel& creature) override { SetApplied(AsHero(creature), false); }

private:
    void Perform(MyCharacterViewModel&) override {}
    virtual void SetApplied(MyCharacterViewModel& hero, bool isApplied) = 0;
};

class DoubleJumpStrategy : public PassiveStrategy {
    void SetApplied(MyCharacterViewModel& hero, bool isApplied) override { hero.HasDoubleJump = isApplied; }
};

/// A passive that is the stat modifier `Strategy::Bonus()`.
template <class Strategy>
class BonusStrategy : public PassiveStrategy {
    /// Outlives the scene, as the hero's list does: the next scene's strategy must find this very modifier there.
    struct Shared {
        PropertiesModifierPtr Modifier = MakeModifier(Strategy::Bonus());
    };

    void SetApplied(MyCharacterViewModel& hero, bool isApplied) override {
        if (isApplied)
            hero.PropertiesModifiers.Add(Service<Shared>().Modifier);
        else
            hero.PropertiesModifiers.Remove(Service<Shared>().Modifier);
    }
};

class MedicineStrategy : public BonusStrategy<MedicineStrategy> {
public:
    static PropertiesModifier Bonus() { return {.Name = "Healing", .Value = 1.25f}; }
};

class AccelerationStrategy : public BonusStrategy<AccelerationStrategy> {
public:
    static PropertiesModifier Bonus() { return {.Name = "MovingSpeed", .Value = 1.15f}; }
};

class LuckStrategy : public BonusStrategy<LuckStrategy> {
public:
    static PropertiesModifier Bonus() {
        return {.Name = "Luck", .Value = 0.1f, .PropertiesModifierType = PropertiesModifierType::Add};
    }
};

ZEPHYRANT_COMPONENT(DoubleJumpStrategy);
ZEPHYRANT_COMPONENT(MedicineStrategy);
ZEPHYRANT_COMPONENT(AccelerationStrategy);
ZEPHYRANT_COMPONENT(LuckStrategy);

} // namespace zephyrant
