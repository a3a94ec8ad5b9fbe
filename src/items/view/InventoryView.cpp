/*
 * Runs the backpack, the store and the selling screen on one set of slot buttons, with
 * TypeOfInventory deciding what a click does. Items are looked up through ItemIn, which reads
 * either the store's stock or the hero's own slots. Changes to the backpack and equipment come
 * back through the subscriptions made in Bind and redraw the buttons. The stock has no such
 * subscription, so code that changes it must redraw.
 */
#include "items/view/InventoryView.h"

#include "items/model/InventorySlots.h"
#include "items/view/AbstractItemView.h"
#include "items/view/ItemDetails.h"
#include "platform/scene/TypeBuilder.h"

namespace zephyrant {

ZEPHYRANT_COMPONENT(InventoryView);

void InventoryView::OnCreate() {
    HeroButtonPanel::OnCreate();
    details_ = Object().GetComponentInChildren<ItemDetails>();
}

void InventoryView::OnEnable() {
    // Without a model there is nothing to draw yet; Bind does the first Refresh then.
    if (IsBound())
        Refresh();
}

void InventoryView::Bind() {
    MyCharacterViewModel& hero = Model();
    BindProperty("CreatureEquipment", hero.CreatureEquipment, &InventoryView::CreatureEquipmentChanged);
    KeepWhileBound(hero.Backpack.Subscribe([this](const auto&) { ResetEquipment(); }));
    if (auto* stats = Object().GetComponentInChildren<ViewOf<CreaturePropertiesViewModel>>())
        stats->SetViewModel(hero.CreaturePropertiesComputed());
    Refresh();
}

void InventoryView::CreatureEquipmentChanged(const std::shared_ptr<CreatureEquipmentViewModel>& equipment) {
    if (!equipment)
        return;
    ForEachField<CreatureEquipmentViewModel>([&](std::string_view name, auto slot) {
        // A change in one equipment slot redraws one button. The lambda holds the name as a view,
        // so the text behind it must outlive the subscription.
        KeepWhileBound((*equipment.*slot).Subscribe([this, name](const auto&) { SetItemToButton(name); }));
    });
    ResetEquipment();
}

void InventoryView::OnButtonClick(const std::string& name) {
    if (name == "DeleteButton")
        DeleteButtonPressed();
    else
        ButtonPressed(name);
}

void InventoryView::ButtonPressed(const std::string& slotName) {
    // Copied because the next line empties selectedSlot_.
    const std::string picked = selectedSlot_;
    ClearSelectedItems();
    // With "Slot1" picked, a click on "Slot2" moves the item and leaves nothing picked, while a
    // second click on "Slot1" only drops the pick. In the store each click picks anew.
    if (picked.empty() || IsStore())
        Select(slotName);
    else if (picked != slotName && InventorySlots(Model()).Move(picked, slotName))
        OnEquipped.Raise();
}

void InventoryView::DeleteButtonPressed() {
    if (const ItemPtr item = ItemIn(selectedSlot_)) {
        if (TypeOfInventory == InventoryType::Inventory)
            Throw(item);
        else if (IsStore() ? Buy(item) : Sell(item))
            OnTraded.Raise();
    }
    // Comes last, as Throw, Buy and Sell still read selectedSlot_.
    ClearSelectedItems();
}

ItemPtr InventoryView::ItemIn(std::string_view slotName) {
    // In the store "Slot3" is place 3 of the stock. Equipment names have no number, so they show
    // what the hero wears in every mode.
    if (const auto number = InventorySlots::SlotNumber(slotName); number && IsStore())
        return stock_.At(*number);
    return InventorySlots(Model()).Get(slotName);
}

void InventoryView::Refresh() {
    // The stock must be renewed before ResetEquipment draws it.
    if (IsStore())
        stock_.RegenerateStore(Model().Level());
    ClearSelectedItems();
    ResetEquipment();
}

void InventoryView::ResetEquipment() {
    // A hidden screen skips the work, and the Refresh in OnEnable catches up when it opens.
    if (!Object().IsActiveInHierarchy() || !Model().CreatureEquipment())
        return;
    for (const std::string_view name : InventorySlots::EquipmentNames())
        SetItemToButton(name);
    for (std::size_t number = 0; number < (IsStore() ? StoreStock::Size : Model().Backpack.Count()); ++number)
        SetItemToButton(InventorySlots::SlotName(number));
}

void InventoryView::SetItemToButton(std::string_view slotName) {
    const Button* button = FindButton(slotName);
    if (!button)
        return;
    const ItemPtr item = ItemIn(slotName);
    SetButtonPicture(slotName, item ? AbstractItemView::IconOf(*item) : Sprite(), item ? 1 : EmptySlotAlpha);
    if (SceneObject* hint = button->Object().Find("Hint"))
        hint->SetActive(!item);
}

void InventoryView::Select(const std::string& slotName) {
    const ItemPtr item = ItemIn(slotName);
    if (!item)
        return;
    selectedSlot_ = slotName;
    SetButtonSelected(slotName, true);
    const bool isSelling = TypeOfInventory == InventoryType::Sell;
    // Shows what Sell will pay: an item priced at 90 shows 30 on the selling screen and 90 on the
    // others.
    details_->Show(*item, isSelling ? StoreStock::SalePrice(item->Price()) : item->Price());
}

void InventoryView::ClearSelectedItems() {
    // The exchange empties the field and passes on the old name, which is empty if nothing was
    // picked.
    SetButtonSelected(std::exchange(selectedSlot_, {}), false);
    details_->Clear();
}

void InventoryView::Throw(const ItemPtr& item) {
    // The slot is emptied first, so the hero no longer holds the item when ThrowItem runs.
    InventorySlots(Model()).Offer(selectedSlot_, nullptr);
    Model().ThrowItem.Execute(item);
}

bool InventoryView::Buy(const ItemPtr& item) {
    MyCharacterViewModel& hero = Model();
    // The store shows what the hero wears too, for comparing.
    const auto number = InventorySlots::SlotNumber(selectedSlot_);
    // A slot without a number holds a worn item, which is not for sale. Gold equal to the price is
    // enough.
    if (!number || hero.Gold() < item->Price())
        return false;
    // The result is dropped because the caller already holds this item; the call is made for the
    // replacement it rolls.
    stock_.Take(*number, hero.Level());
    SetItemToButton(selectedSlot_);
    hero.AddGold(-item->Price());
    hero.PickupItem.Execute(item);
    return true;
}

bool InventoryView::Sell(const ItemPtr& item) {
    // False tells the caller that no trade took place, so OnTraded is not raised.
    if (item->ItemType() == ItemType::Quest)
        return false;
    InventorySlots(Model()).Offer(selectedSlot_, nullptr);
    Model().AddGold(StoreStock::SalePrice(item->Price()));
    // Disposed of last, once the slot has let go of it and its price has been read.
    item->Dispose();
    return true;
}

} // namespace zephyrant
