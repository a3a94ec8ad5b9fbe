/*
 * Looks up the strategy of an ability by name and tells it when the ability is selected, used or
 * removed. Slots are watched one by one and can be used; passives are only selected and removed.
 * Every path goes through the same table, filled once in the constructor.
 */
#include "abilities/strategies/AbilityStrategies.h"

namespace zephyrant {

AbilityStrategies::AbilityStrategies(SceneObject& root) {
    for (ViewAttachment* attachment : root.GetComponentsInChildren<ViewAttachment>(true))
        if (const std::string& name = attachment->Object().Name(); !table_.emplace(name, attachment).second)
            throw std::runtime_error(fmt::format("two ability strategies are named \"{}\"", name));
}

// Slots are numbered from 1, in the property names as in AbilitySlot.
void AbilityStrategies::Bind(View& view, MyCharacterViewModel& hero) {
    int number = 0;
    for (Slot& slot : slots_) {
        ++number;
        view.BindProperty(fmt::format("Ability{}", number), hero.AbilitySlot(number),
                          [this, &slot, &view, &hero](const AbilityPtr& ability) { Fill(slot, ability, view, hero); });
    }
    view.BindCollection(
        "PassiveAbilities", hero.PassiveAbilities,
        [this, &hero](const AbilityPtr& ability) { StrategyOf(*ability).OnAbilitySelected(hero, *ability); },
        [this, &hero](const AbilityPtr& ability) { StrategyOf(*ability).OnAbilityRemoved(hero); });
}

// The handle is tested at each call, since its object may be gone although the name is still in
// the table.
const Handle<ViewAttachment>& AbilityStrategies::EntryOf(const CreatureAbilityViewModel& ability) const {
    const std::string& name = ability.Descriptor().Name;
    if (const auto entry = table_.find(name);
        entry != table_.end() && dynamic_cast<IAbilityStrategy*>(entry->second.Get()))
        return entry->second;
    throw std::runtime_error(fmt::format("the ability \"{}\" has no strategy", name));
}

IAbilityStrategy& AbilityStrategies::StrategyOf(const CreatureAbilityViewModel& ability) const {
    return dynamic_cast<IAbilityStrategy&>(*EntryOf(ability));
}

// The old ability is disconnected and its strategy told before the new one is selected, so that
// their effects do not overlap. A destroyed strategy gives null and is passed over.
void AbilityStrategies::Fill(Slot& slot, const AbilityPtr& ability, View& view, MyCharacterViewModel& hero) const {
    slot.Uses.Dispose();
    if (auto* previous = dynamic_cast<IAbilityStrategy*>(std::exchange(slot.Strategy, {}).Get()))
        previous->OnAbilityRemoved(hero);
    if (!ability)
        return;

    // If this throws, the slot is already empty and stays so.
    slot.Strategy = EntryOf(*ability);
    slot.Uses = ability->Execute.Subscribe([this, &view, &hero, &used = *ability](const ExecuteCommand&) {
        // The strategy is looked up anew at each use, as it may have been destroyed since the slot
        // was filled.
        view.Guard([&] { StrategyOf(used).ExecuteAbility(hero, used); });
    });
    StrategyOf(*ability).OnAbilitySelected(hero, *ability);
}

} // namespace zephyrant
