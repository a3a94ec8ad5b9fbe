#pragma once

#include "creatures/model/AbstractCreatureController.h"
#include "creatures/model/MyCharacterViewModel.h"

namespace zephyrant {

/// The hero's own rules: levels, energy, the held attack, the combo and the backpack.
class MyCharacterController : public ControllerOf<MyCharacterViewModel, AbstractCreatureController> {
public:
    static constexpr int BackpackSlots = 10;
    static constexpr int HealEnergyCost = 75;

    /// Puts the hero into the state of a new game, whatever went before.
    static void ResetCharacter(MyCharacterViewModel& hero);
    /// Empties the ability slots that the weapons in hand cannot use.
    static void ResetAbilities(MyCharacterViewModel& hero);
    /// The total at which a level begins.
    static int GetExperienceToLevel(int level);

protected:
    void Initialize(ViewModel& record) override;
    void AddDamage(AbstractCreatureViewModel& target, const Damage& hit) override;
    void Heal(AbstractCreatureViewModel& creature) override;

private:
    static void AddLevel(MyCharacterViewModel& hero);
};

} // namespace zephyrant
