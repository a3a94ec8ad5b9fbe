#pragma once

#include "creatures/model/AbstractCreatureViewModel.h"
#include "kits/mvvm/Controller.h"

namespace zephyrant {

/// The rules of combat, behind the commands of every creature.
class AbstractCreatureController : public ControllerOf<AbstractCreatureViewModel> {
protected:
    void Initialize(ViewModel& record) override;

    virtual void AddDamage(AbstractCreatureViewModel& target, const Damage& hit);
    virtual void Heal(AbstractCreatureViewModel& creature);

    /// Sets health and energy to their effective maxima.
    static void Refill(AbstractCreatureViewModel& creature);
    /// Tells the hero; any other creature is refused in silence.
    static void RefuseForEnergy(AbstractCreatureViewModel& creature);

private:
    void InstallHandlers(AbstractCreatureViewModel& creature);
    static void ExecuteAbility(AbstractCreatureViewModel& creature, int slot);
};

} // namespace zephyrant
