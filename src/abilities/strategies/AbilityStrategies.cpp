#include "abilities/strategies/AbilityStrategies.h"

namespace zephyrant {

AbilityStrategies::AbilityStrategies(SceneObject& root) {
    for (ViewAttachment* attachment : root.GetComponentsInChildren<ViewAttachment>(true))
        if (const std::string& name = attachment->Object().Name(); !table_.emplace(name, attachment).second)
            throw std::runtime_error(fmt::format("two ability strategies are named \"{}\"", name));
}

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

IAbilityStrategy& AbilityStrategies::StrategyOf(const CreatureAbilityViewModel& ability) const {
    const std::string& name = ability.Descriptor().Name;
    const auto entry = table_.find(name);
    if (auto* strategy = entry == table_.end() ? nullptr : dynamic_cast<IAbilityStrategy*>(entry->second.Get()))
        return *strategy;
    throw std::runtime_error(fmt::format("the ability \"{}\" has no strategy", name));
}

void AbilityStrategies::Fill(Slot& slot, const AbilityPtr& ability, View& view, MyCharacterViewModel& hero) const {
    slot.Uses.Dispose();
    if (IAbilityStrategy* previous = std::exchange(slot.Strategy, nullptr))
        previous->OnAbilityRemoved(hero);
    if (!ability)
        return;

    slot.Strategy = &StrategyOf(*ability);
    slot.Uses = ability->Execute.Subscribe([&slot, &view, &hero, &used = *ability](const ExecuteCommand&) {
        view.Guard([&] { slot.Strategy->ExecuteAbility(hero, used); });
    });
    slot.Strategy->OnAbilitySelected(hero, *ability);
}

} // namespace zephyrant
