/*
 * Raises its actions when the hero enters or leaves a trigger zone or presses a button, depending
 * on ActivationType. The trigger handlers keep character_ set while the hero is inside, and
 * CanOpen guards each way into Open. For button objects the hero also carries a count of usable
 * objects in reach, which must go up and down in pairs.
 */
#include "level/ActiveObject.h"

#include "creatures/view/CharacterView.h"
#include "engine/resources/R.h"
#include "kits/mvvm/Kernel.h"
#include "platform/physics/Collider.h"
#include "platform/scene/TypeBuilder.h"

namespace zephyrant {

ZEPHYRANT_COMPONENT(ActiveObject);

using enum ActiveObjectActivationType;

bool ActiveObject::IsCharacter(const Component* component) {
    return component && component->Object().Tag() == R::tags::Player;
}

bool ActiveObject::CanOpen(ActiveObjectActivationType activationSource) const {
    if (activationSource != ActivationType || isUsed_ || !(IsGlobal || IsCharacter(character_.Get())))
        return false;
    if (!Kernel::IsLoaded())
        return false;
    return ActivationType != OnButton ||
           (HasReached(GameClock().RealTime(), lastUse_ + InputDelay) && GetButtonDown(ButtonName));
}

void ActiveObject::Open() {
    // Returns before lastUse_ is set, so a try during a pause doesn't start the input delay.
    if (GameClock().TimeScale() == 0)
        return;
    lastUse_ = GameClock().RealTime();
    // An action may deactivate this object, which lets go of the hero.
    const Handle<CharacterView> character = character_;
    Action.Raise();
    CharacterAction.Raise(character.Get());
    if (Disposable) {
        isUsed_ = true;
        Release();
    }
}

void ActiveObject::OnCreate() {
    for (Collider* collider : Object().GetComponents<Collider>())
        if (collider->IsTrigger && !zone_)
            zone_ = collider;
}

void ActiveObject::OnEnable() {
    // Enabling the object again makes a used disposable one usable once more.
    Reset(true);
}

void ActiveObject::OnDisable() {
    Release();
    Reset(false);
}

void ActiveObject::OnUpdate() {
    if (CanOpen(OnButton))
        Open();
}

void ActiveObject::OnTriggerEnter(Collider& other) {
    if (isUsed_ || !IsCharacter(&other))
        return;
    // A second collider of the hero must not be counted again.
    if (!character_) {
        character_ = other.GetComponent<CharacterView>();
        CountIntersection(1);
    }
    if (CanOpen(OnEnter))
        Open();
}

void ActiveObject::OnTriggerExit(Collider& other) {
    if (!IsCharacter(&other))
        return;
    // Comes before Release, because CanOpen still needs character_ unless the object is global.
    if (CanOpen(OnExit))
        Open();
    Release();
}

void ActiveObject::Reset(bool isZoneOn) {
    isUsed_ = false;
    if (zone_)
        zone_->SetEnabled(isZoneOn);
}

void ActiveObject::Release() {
    // Counts down while character_ is still set; a repeated Release finds null and changes
    // nothing.
    CountIntersection(-1);
    character_ = nullptr;
}

void ActiveObject::CountIntersection(int change) const {
    if (character_ && ActivationType == OnButton)
        character_->SetUsableObjectIntersections(character_->UsableObjectIntersections() + change);
}

} // namespace zephyrant
