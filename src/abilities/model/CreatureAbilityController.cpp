/*
 * Keeps the shared ability records and reacts to what happens to them. Executing a record starts
 * its cooldown, and buying it publishes an event. The records are made from the catalogue on first
 * demand.
 */
#include "abilities/model/CreatureAbilityController.h"

#include "kits/mvvm/Container.h"
#include "kits/mvvm/EventBus.h"
#include "kits/reactive/Timers.h"
#include "platform/base/Application.h"

namespace zephyrant {

// The cache is filled on the first call, so the container must hold the controller by then.
const std::vector<AbilityPtr>& CreatureAbilityController::AbilitiesCache() {
    auto& controller = Service<Container>().Require<CreatureAbilityController>();
    if (controller.abilities_.empty())
        controller.InitAbilitiesCache();
    return controller.abilities_;
}

AbilityPtr CreatureAbilityController::FindAbility(std::string_view name) {
    for (const AbilityPtr& ability : AbilitiesCache())
        if (ability->Descriptor().Name == name)
            return ability;
    return nullptr;
}

// The timer goes first, so that no earlier cooldown outlives the reset.
void CreatureAbilityController::ResetAbility(CreatureAbilityViewModel& ability) {
    ability.cooldown_.Dispose();
    ability.IsEnabled = true;
    ability.IsPurchased = false;
    ability.LastExecuteTime = Clock::WallTimePoint();
}

AbilityPtr CreatureAbilityController::CreateCreatureAbility(const AbilityDescriptor& row) {
    AbilityPtr ability = Create();
    ability->Descriptor = row;
    return ability;
}

// The reset comes before the subscription, so its assignments reach no handler set here.
void CreatureAbilityController::Initialize(ViewModel& record) {
    ControllerOf::Initialize(record);
    auto& ability = static_cast<CreatureAbilityViewModel&>(record);
    ResetAbility(ability);
    ability.Execute.SetHandler([&ability](const ExecuteCommand&) { StartCooldown(ability); });
    ability.Keep(ability.IsPurchased.Subscribe([&ability](bool isPurchased) {
        if (isPurchased)
            Service<EventBus>().Publish(AbilityPurchasedEvent{Share(ability)});
    }));
}

// A passive returns untouched and stays enabled. "ShieldWall" is disabled at once and enabled
// again after 25 seconds.
void CreatureAbilityController::StartCooldown(CreatureAbilityViewModel& ability) {
    if (ability.Descriptor().IsPassive)
        return;
    ability.IsEnabled = false;
    ability.LastExecuteTime = GameClock().WallTime();
    ability.cooldown_ = Timers::After(ability.Descriptor().ReloadTime, [&ability] { ability.IsEnabled = true; });
}

void CreatureAbilityController::InitAbilitiesCache() {
    for (const AbilityDescriptor& row : AbilityCatalogue())
        abilities_.push_back(CreateCreatureAbility(row));
}

} // namespace zephyrant
