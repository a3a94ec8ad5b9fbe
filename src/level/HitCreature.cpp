/*
 * Passes damage from a scene object to the view model behind its view.
 */
#include "level/HitCreature.h"

#include "creatures/model/AbstractCreatureViewModel.h"
#include "kits/mvvm/View.h"

namespace zephyrant {

void HitCreature(const SceneObject& object, const Damage& hit) {
    View* view = object.GetComponent<View>();
    if (!view || !view->HasViewModel())
        return;
    // The cast gives null for a view model of another kind, which drops the hit.
    if (const auto creature = std::dynamic_pointer_cast<AbstractCreatureViewModel>(view->ViewModelObject()))
        creature->AddDamage.Execute(hit);
}

} // namespace zephyrant
