#pragma once

#include "abilities/model/CreatureAbilityViewModel.h"
#include "kits/mvvm/Controller.h"

namespace zephyrant {

/// Holds the one record of each ability, and runs the cooldowns.
class CreatureAbilityController : public ControllerOf<CreatureAbilityViewModel> {
public:
    /// Every ability, in the catalogue's order.
    static const std::vector<AbilityPtr>& AbilitiesCache();
    /// By exact name; null when there is none.
    static AbilityPtr FindAbility(std::string_view name);
    /// Makes it ready, unused and not owned.
    static void ResetAbility(CreatureAbilityViewModel& ability);
    /// A new record of that row, which the cache knows nothing of.
    AbilityPtr CreateCreatureAbility(const AbilityDescriptor& row);

protected:
    void Initialize(ViewModel& record) override;

private:
    static void StartCooldown(CreatureAbilityViewModel& ability);
    void InitAbilitiesCache();

    std::vector<AbilityPtr> abilities_;
};

} // namespace zephyrant
