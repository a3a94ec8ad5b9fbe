/*
 * Hits whatever bound creature stays in the trigger, by reading its health from the view model and
 * sending that amount back through the model's own damage command.
 */
#include "creatures/view/DeathCollider.h"

#include "creatures/model/AbstractCreatureViewModel.h"
#include "kits/mvvm/View.h"
#include "platform/physics/Collider.h"
#include "platform/scene/TypeBuilder.h"

namespace zephyrant {

ZEPHYRANT_COMPONENT(DeathCollider);

void DeathCollider::OnTriggerStay(Collider& other) {
    View* view = other.GetComponent<View>();
    if (!view || !view->IsBound())
        return;
    const auto creature = std::dynamic_pointer_cast<AbstractCreatureViewModel>(view->ViewModelObject());
    // A creature at 35 health takes 35; one at 0 is left alone, though the trigger goes on
    // reporting it.
    if (creature && creature->Health() > 0)
        creature->AddDamage.Execute(Damage{.Value = creature->Health(),
                                           .Target = creature,
                                           .WeaponAttackType = WeaponAttackType::Melee,
                                           .IgnoreDefence = 1});
}

} // namespace zephyrant
