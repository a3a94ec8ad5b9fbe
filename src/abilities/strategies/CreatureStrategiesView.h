#pragma once

#include "creatures/model/AbstractCreatureViewModel.h"
#include "kits/mvvm/View.h"

namespace zephyrant {

/// A view of one ability's record, for an object that carries strategies apart from the hero.
class CreatureStrategiesView : public ViewOf<CreatureAbilityViewModel> {
public:
    /// Null while it has no record.
    CreatureAbilityViewModel* CreatureAbility() { return HasViewModel() ? &Model() : nullptr; }
    void ExecuteExecute(const CreaturePtr& creature) { Model().Execute.Execute(creature); }

    /// The strategy of that class on this view's object, which is added if there is none.
    template <class T>
    T& Strategy() {
        return Object().GetOrAddComponent<T>();
    }
};

} // namespace zephyrant
