/*
 * Filters trigger contacts down to the hero's and raises the button's events. The trigger handlers
 * ask CanOpen before they call Open, which makes no check of its own.
 */
#include "level/IngameButton.h"

#include "creatures/view/CharacterView.h"
#include "kits/mvvm/Kernel.h"
#include "level/ActiveObject.h"
#include "platform/physics/Collider.h"
#include "platform/scene/TypeBuilder.h"

namespace zephyrant {

ZEPHYRANT_COMPONENT(IngameButton);

bool IngameButton::CanOpen(const Collider* collider) const {
    return Kernel::IsLoaded() && !isUsed_ && ActiveObject::IsCharacter(collider);
}

void IngameButton::Open(const Collider* collider) {
    // Set before the events are raised, so a handler that sets off this trigger again finds
    // CanOpen false.
    isUsed_ = isUsed_ || Disposable;
    Action.Raise();
    if (collider)
        CharacterAction.Raise(collider->GetComponent<CharacterView>());
}

void IngameButton::OnTriggerEnter(Collider& other) {
    if (CollisionType == CollisionKind::Enter && CanOpen(&other))
        Open(&other);
}

void IngameButton::OnTriggerExit(Collider& other) {
    if (CollisionType == CollisionKind::Exit && CanOpen(&other))
        Open(&other);
}

} // namespace zephyrant
