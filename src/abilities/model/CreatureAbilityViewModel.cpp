/*
 * Saves and loads the base's part before the record's own properties, in the same order both ways,
 * and decides what fits a slot.
 */
#include "abilities/model/CreatureAbilityViewModel.h"

#include "kits/mvvm/FieldTable.h"

namespace zephyrant {

void CreatureAbilityViewModel::Write(SerializerStream& stream) const {
    ViewModel::Write(stream);
    WriteProperties(*this, stream);
}

void CreatureAbilityViewModel::Read(const SerializerStream& stream) {
    ViewModel::Read(stream);
    ReadProperties(*this, stream);
}

bool CreatureAbilityViewModel::IsAbilitySelectable(WeaponAnimationType style) const {
    using enum WeaponAnimationType;
    const WeaponAnimationType own = Descriptor().WeaponAnimationType;
    // ShieldSword takes the abilities of both classes: "ShieldBash" and "Bleeding" fit, "PikeShot"
    // does not.
    const bool fits = own == style || (style == ShieldSword && (own == Shield || own == Sword));
    return fits && IsPurchased() && !Descriptor().IsPassive;
}

} // namespace zephyrant
