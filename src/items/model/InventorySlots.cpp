/*
 * Gives backpack and equipment one set of slot names, so that a move between any two slots is the
 * same operation. A name is first tried as a backpack number and then as an equipment property. A
 * move is built from two offers, each of which reports what it displaced or hands the item back as
 * refused, and a third undoes the first when the second fails. No state is kept here besides the
 * reference to the hero.
 */
#include "items/model/InventorySlots.h"

#include "kits/mvvm/FieldTable.h"
#include "platform/base/Strings.h"

namespace zephyrant {

namespace {

constexpr std::string_view SlotPrefix = "Slot";

/// Calls `use(property)` for the equipment slot of that name, if there is one.
void WithEquipmentSlot(CreatureEquipmentViewModel& equipment, std::string_view name, auto use) {
    // The slots hold different item classes, so `use` must compile for each of them.
    ForEachField<CreatureEquipmentViewModel>([&](std::string_view slotName, auto slot) {
        if (slotName == name)
            use(equipment.*slot);
    });
}

} // namespace

// "Slot7" gives 7; "Slot", "Slotx" and "Slot-1" give nothing, as an empty optional compares below
// 0. The backpack's size is not considered, so callers compare the number with it.
std::optional<std::size_t> InventorySlots::SlotNumber(std::string_view name) {
    const auto number = name.starts_with(SlotPrefix) ? ParseInt(name.substr(SlotPrefix.size())) : std::nullopt;
    return number >= 0 ? std::optional<std::size_t>(*number) : std::nullopt;
}

std::string InventorySlots::SlotName(std::size_t number) {
    return std::string(SlotPrefix) + std::to_string(number);
}

std::vector<std::string_view> InventorySlots::EquipmentNames() {
    std::vector<std::string_view> names;
    ForEachField<CreatureEquipmentViewModel>([&](std::string_view name, auto) { names.push_back(name); });
    return names;
}

ItemPtr InventorySlots::Get(std::string_view name) const {
    if (const auto number = SlotNumber(name))
        return *number < hero_.Backpack.Count() ? hero_.Backpack[*number] : nullptr;
    ItemPtr item;
    WithEquipmentSlot(*hero_.CreatureEquipment(), name, [&](const auto& slot) { item = slot(); });
    return item;
}

ItemPtr InventorySlots::Offer(std::string_view name, const ItemPtr& item) {
    ItemPtr displaced = Get(name);
    // Backpack slots take any item without a test of kind or level. A number past the end matches
    // no equipment slot either, so the item comes back as refused.
    if (const auto number = SlotNumber(name); number && *number < hero_.Backpack.Count()) {
        hero_.Backpack.Set(*number, item);
        return displaced;
    }
    CreatureEquipmentViewModel& equipment = *hero_.CreatureEquipment();
    // Put into an empty hand, a two-hand weapon pushes out what the other one holds.
    if (!displaced && IsWeaponOfType(std::dynamic_pointer_cast<WeaponViewModel>(item), WeaponType::TwoHand))
        displaced = equipment.WeaponLeft() ? equipment.WeaponLeft() : equipment.WeaponRight();

    bool isAccepted = false;
    WithEquipmentSlot(equipment, name, [&]<class Kind>(ObservableProperty<std::shared_ptr<Kind>>& slot) {
        // The cast is the test of kind: an item of another class becomes null and is refused. A
        // null item passes and clears the slot.
        const auto worn = std::dynamic_pointer_cast<Kind>(item);
        isAccepted = !item || (worn && MayWear(name, *item));
        if (isAccepted)
            slot = worn;
    });
    return isAccepted ? displaced : item;
}

bool InventorySlots::Move(std::string_view from, std::string_view to) {
    const ItemPtr item = Get(from);
    const ItemPtr displaced = item ? Offer(to, item) : nullptr;
    // Covers an empty source, a refusal, and a move onto the same slot, where the item displaces
    // itself.
    if (displaced == item)
        return false;
    // Writes what was displaced, or null, over the item's old place. If a worn ring goes to a
    // backpack slot holding a sword, the ring's slot refuses the sword, and the sword is put back.
    if (Offer(from, displaced) != displaced)
        return true;
    Offer(to, displaced);
    return false;
}

bool InventorySlots::MayWear(std::string_view name, const AbstractItemViewModel& item) const {
    if (item.MinLevel() > hero_.Level())
        return false;
    const auto* weapon = dynamic_cast<const WeaponViewModel*>(&item);
    if (!weapon)
        return true;
    // A one-hand weapon fits only its own hand; a slot name other than "WeaponLeft" counts as the
    // right one.
    if (weapon->WeaponType() != WeaponType::TwoHand)
        return weapon->WeaponType() == (name == "WeaponLeft" ? WeaponType::LeftHand : WeaponType::RightHand);
    // It would displace two weapons, and only one can take its old place.
    const WeaponPtr& left = hero_.CreatureEquipment()->WeaponLeft();
    const WeaponPtr& right = hero_.CreatureEquipment()->WeaponRight();
    // With a one-hand weapon in each hand the answer is no; one free hand, or a two-hand weapon
    // already held, makes it yes.
    return !left || !right || IsWeaponOfType(left, WeaponType::TwoHand) || IsWeaponOfType(right, WeaponType::TwoHand);
}

} // namespace zephyrant
