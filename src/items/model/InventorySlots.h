#pragma once

#include "creatures/model/MyCharacterViewModel.h"

#include <optional>

namespace zephyrant {

/// The hero's backpack and equipment by slot name: "Slot0" to "Slot9", and the equipment's property names.
class InventorySlots {
public:
    explicit InventorySlots(MyCharacterViewModel& hero) : hero_(hero) {}

    /// The number in a name such as "Slot7".
    static std::optional<std::size_t> SlotNumber(std::string_view name);
    static std::string SlotName(std::size_t number);
    static std::vector<std::string_view> EquipmentNames();

    /// Null for an empty slot and for a name that is none.
    ItemPtr Get(std::string_view name) const;
    /// Puts an item, or nothing, into a slot and returns what that displaces. An item that is refused comes back
    /// itself.
    ItemPtr Offer(std::string_view name, const ItemPtr& item);
    /// Moves an item, swapping it with what is there. False when either slot refuses; nothing has changed then.
    bool Move(std::string_view from, std::string_view to);

private:
    /// Whether a hero of this level, with these weapons in hand, may wear it there. The kind is tested apart.
    bool MayWear(std::string_view name, const AbstractItemViewModel& item) const;

    MyCharacterViewModel& hero_;
};

} // namespace zephyrant
