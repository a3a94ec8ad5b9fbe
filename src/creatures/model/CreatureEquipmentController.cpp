/*
 * Mirrors a two-hand weapon into both hand slots, and clears the second copy when the first goes,
 * through one subscription per hand.
 */
#include "creatures/model/CreatureEquipmentController.h"

namespace zephyrant {

namespace {

using Hand = ObservableProperty<WeaponPtr>;

Subscription WatchHand(const Hand& hand, WeaponType handType, Hand& other) {
    return hand.Subscribe([handType, &other](const WeaponPtr& weapon) {
        // The mirrored write wakes the other hand's watcher, which finds both hands equal and
        // stops.
        if (IsWeaponOfType(weapon, WeaponType::TwoHand)) {
            if (other() != weapon)
                other = weapon;
        } else if ((!weapon || weapon->WeaponType() == handType) && IsWeaponOfType(other(), WeaponType::TwoHand)) {
            // A left-hand sword replacing a two-hander on the left empties the right.
            other = nullptr;
        }
    });
}

} // namespace

void CreatureEquipmentController::Initialize(ViewModel& record) {
    auto& equipment = static_cast<CreatureEquipmentViewModel&>(record);
    equipment.Keep(WatchHand(equipment.WeaponLeft, WeaponType::LeftHand, equipment.WeaponRight));
    equipment.Keep(WatchHand(equipment.WeaponRight, WeaponType::RightHand, equipment.WeaponLeft));
}

} // namespace zephyrant
