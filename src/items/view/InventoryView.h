#pragma once

#include "items/model/StoreStock.h"
#include "ui/hud/HeroButtonPanel.h"

namespace zephyrant {

class ItemDetails;

/// The screen of the hero's backpack and equipment and, in its other two modes, the store and the selling screen.
///
/// Its buttons are the slots, named as InventorySlots names them, and "DeleteButton". In the store, "Slot0" to "Slot29"
/// are the stock. A slot's child "Hint" shows while it is empty.
class InventoryView : public HeroButtonPanel {
public:
    enum class InventoryType { Inventory, Buy, Sell };

    InventoryType TypeOfInventory = InventoryType::Inventory;

    static void Describe(auto& type) {
        HeroButtonPanel::Describe(type);
        type.Field("TypeOfInventory", &InventoryView::TypeOfInventory);
    }

    /// Picks the item in a slot or, with one picked already, moves that one there. Nothing moves in the store.
    void ButtonPressed(const std::string& slotName);
    /// Throws the picked item away, buys it or sells it.
    void DeleteButtonPressed();
    /// Empty when nothing is picked.
    const std::string& GetSelectedSlot() const { return selectedSlot_; }
    ItemPtr ItemIn(std::string_view slotName);

    void OnCreate() override;
    void OnEnable() override;

protected:
    void Bind() override;
    void OnButtonClick(const std::string& name) override;

private:
    bool IsStore() const { return TypeOfInventory == InventoryType::Buy; }
    /// As at every opening: nothing picked, and the stock renewed if that is due.
    void Refresh();
    void CreatureEquipmentChanged(const std::shared_ptr<CreatureEquipmentViewModel>& equipment);
    /// Draws every slot, while the screen is open.
    void ResetEquipment();
    void SetItemToButton(std::string_view slotName);

    void Select(const std::string& slotName);
    void ClearSelectedItems();

    void Throw(const ItemPtr& item);
    bool Buy(const ItemPtr& item);
    bool Sell(const ItemPtr& item);

    Handle<ItemDetails> details_;
    std::string selectedSlot_;
    StoreStock stock_;
};

} // namespace zephyrant
