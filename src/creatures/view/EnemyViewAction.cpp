/*
 * Finds the enemy a graph action works on and hands over to the action's own entry step, or
 * disables the action with a warning. The lookup is repeated at each entry, so View and Enemy
 * refer to the object the parameter named when the state was entered.
 */
#include "creatures/view/EnemyViewAction.h"

#include "platform/base/TypeName.h"
#include "platform/physics/Collider.h"

namespace zephyrant {

void EnemyViewAction::OnEnter() {
    const ObjectValue object = enemyObject_.Get();
    view_ = object ? object->GetComponent<EnemyView>() : nullptr;
    if (view_) {
        Begin();
        return;
    }
    Disable();
    // Taken from the run-time type, so the warning names the concrete action and not this base.
    const std::string name(TypeName(typeid(*this)));
    if (!object)
        Log::Warning("GameObject paramter in action {} is null. If you assigned the parameter in the same state, "
                     "create a new state, transition to it and execute this action. Action disabled!",
                     name);
    else
        Log::Warning("Missing Component! {} requires the EnemyView component on the GameObject. Action disabled! If "
                     "you added the component in the same state, create a new state to run this action.",
                     name);
}

// Follows the same rule as EnemyView::Centre, so positions from both can be compared.
Vec2 MiddleOf(const SceneObject& object) {
    const auto* collider = object.GetComponent<Collider>();
    return collider ? collider->Bounds().Center() : object.Position();
}

} // namespace zephyrant
