/*
 * Hits a creature on entry and notes it in trapped_, which blocks further hits until it leaves,
 * the period ends or the trap is enabled again.
 */
#include "level/UniversalTrap.h"

#include "level/HitCreature.h"
#include "platform/physics/Collider.h"
#include "platform/scene/TypeBuilder.h"

namespace zephyrant {

ZEPHYRANT_COMPONENT(UniversalTrap);

void UniversalTrap::OnUpdate() {
    if (Period <= 0)
        return;
    countdown_ -= GameClock().Delta();
    if (countdown_ <= 0) {
        ClearTrappedObjects();
        countdown_ = Period;
    }
}

void UniversalTrap::OnTriggerEnter(Collider& other) {
    SceneObject& victim = other.Object();
    if (!Layers.Contains(victim.GetLayer()) || std::count(trapped_.begin(), trapped_.end(), &victim) > 0)
        return;
    trapped_.emplace_back(victim);
    HitCreature(victim, {.Value = DefaultDamage,
                         .WeaponAttackType = WeaponAttackType::Melee,
                         .Knockback = Knockback ? KnockbackForceModifier : 0});
}

// Staying counts as entering again, so whoever is still inside is hit anew once the countdown has
// emptied the list. Without a period, one stay means one hit.
void UniversalTrap::OnTriggerStay(Collider& other) {
    if (Period > 0)
        OnTriggerEnter(other);
}

void UniversalTrap::OnTriggerExit(Collider& other) {
    std::erase(trapped_, &other.Object());
}

} // namespace zephyrant
