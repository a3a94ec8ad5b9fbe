/*
 * Turns button clicks into a small selection state: nothing, one slot or one ability. A second
 * click completes a pair by filling or swapping slots, after which the selection is cleared. Slot
 * pictures are not drawn by the click handlers; they follow the model's slots through the bindings
 * made in Bind. Changes to gold, ownership and slots are announced through OnTraded and OnEquipped
 * once they are complete.
 */
#include "abilities/view/AbilitiesMenuView.h"

#include "abilities/model/CreatureAbilityController.h"
#include "core/model/ScriptLocalization.h"
#include "platform/scene/TypeBuilder.h"

namespace zephyrant {

ZEPHYRANT_COMPONENT(AbilitiesMenuView);

namespace {

constexpr int SlotCount = MyCharacterViewModel::AbilitySlotCount;

std::string SlotName(int slot) {
    return "Ability" + std::to_string(slot);
}

std::string UsageOf(const AbilityDescriptor& ability) {
    if (ability.IsPassive)
        return ScriptLocalization::Get("AbilityMenu/AlwaysOn");
    // The reload time goes through fmt because std::to_string would write 1.5 as "1.500000".
    return FillPlaceholders(ScriptLocalization::Get("AbilityMenu/Usage"),
                            {std::to_string(ability.EnergyCost), fmt::format("{}", ability.ReloadTime)});
}

} // namespace

void AbilitiesMenuView::Bind() {
    Service<Container>().Register(std::make_shared<ButtonMap>(Buttons()), "AbilityMenuButtons");
    // Slots count from 1, matching the button names. The callback copies `slot`, as the loop
    // variable is gone by the time a slot changes.
    for (int slot = 1; slot <= SlotCount; ++slot)
        BindProperty(SlotName(slot), Model().AbilitySlot(slot),
                     [this, slot](const AbilityPtr& ability) { SetAbilityImage(slot, ability); });
}

// Slots and "Buy" are matched first, so an ability with one of those names could not be reached. A
// name that matches nothing is ignored.
void AbilitiesMenuView::ButtonClicked(const std::string& buttonName) {
    for (int slot = 1; slot <= SlotCount; ++slot)
        if (buttonName == SlotName(slot))
            return SlotClicked(slot);
    if (buttonName == "Buy")
        BuyClicked();
    else if (const AbilityPtr ability = CreatureAbilityController::FindAbility(buttonName))
        AbilityClicked(ability);
}

// With slot 1 selected, clicking slot 3 swaps them, and clicking slot 1 again just drops the
// selection.
void AbilitiesMenuView::SlotClicked(int slot) {
    if (!selectedSlot_ && !selectedAbility_) {
        selectedSlot_ = slot;
        return Mark(SlotName(slot));
    }
    if (selectedSlot_)
        SwapSlots(slot, *selectedSlot_);
    else
        TrySetAbility(slot, selectedAbility_);
    ClearSelectedItems();
}

void AbilitiesMenuView::AbilityClicked(const AbilityPtr& ability) {
    // Without a selected slot, or for an ability not yet owned, the click shows the details
    // instead, which also drops the slot selection.
    if (!selectedSlot_ || !ability->IsPurchased())
        return ShowAbility(ability);
    TrySetAbility(*selectedSlot_, ability);
    ClearSelectedItems();
}

void AbilitiesMenuView::BuyClicked() {
    // A copy is needed: ShowAbility takes a reference and clears `selectedAbility_` before it
    // reads the ability.
    const AbilityPtr ability = selectedAbility_;
    // Gold equal to the price is enough: 50 buys an ability that costs 50 and leaves 0.
    if (!ability || ability->IsPurchased() || Model().Gold() < ability->Descriptor().GoldCost)
        return;
    Model().AddGold(-ability->Descriptor().GoldCost);
    ability->IsPurchased = true;
    ShowAbility(ability);
    OnTraded.Raise();
}

// An ability that does not suit the current weapon is refused without a message. Another slot
// holding the same ability is not emptied.
void AbilitiesMenuView::TrySetAbility(int slot, const AbilityPtr& ability) {
    if (!ability->IsAbilitySelectable(Model().GetWeaponAnimationType()))
        return;
    Model().AbilitySlot(slot) = ability;
    OnEquipped.Raise();
}

void AbilitiesMenuView::SwapSlots(int first, int second) {
    if (first == second)
        return;
    const AbilityPtr displaced = Model().AbilitySlot(first)();
    Model().AbilitySlot(first) = Model().AbilitySlot(second)();
    Model().AbilitySlot(second) = displaced;
    OnEquipped.Raise();
}

void AbilitiesMenuView::ShowAbility(const AbilityPtr& ability) {
    // Has to come first, because it blanks the texts, hides the details and forgets the ability
    // that the lines below set.
    ClearSelectedItems();
    const AbilityDescriptor& row = ability->Descriptor();
    Heading->Value = ScriptLocalization::Get("Abilities/" + row.Name);
    Description->Value = row.GetLocalizedDescription();
    Usage->Value = UsageOf(row);
    GoldCost->Value = std::to_string(row.GoldCost);
    Instructions->SetActive(false);
    Details->SetActive(true);
    Mark(row.Name);
    selectedAbility_ = ability;
    OfferBuy();
}

// Looks at ownership only; whether the gold suffices is tested in BuyClicked. Call it after
// `selectedAbility_` has changed.
void AbilitiesMenuView::OfferBuy() {
    if (Button* buy = FindButton("Buy"))
        buy->Interactable = selectedAbility_ && !selectedAbility_->IsPurchased();
}

void AbilitiesMenuView::SetAbilityImage(int slot, const AbilityPtr& ability) {
    const std::string name = SlotName(slot);
    if (ability)
        SetButtonPicture(name, ButtonPicture(ability->Descriptor().Name), 1);
    else
        SetButtonPicture(name, DataPicture(name), EmptySlotAlpha);
}

void AbilitiesMenuView::Mark(const std::string& buttonName) {
    SetButtonSelected(buttonName, true);
    if (Button* button = FindButton(buttonName))
        button->Select();
}

void AbilitiesMenuView::ClearSelectedItems() {
    for (const auto& button : Buttons())
        SetButtonSelected(button.first, false);
    Description->Value.clear();
    GoldCost->Value.clear();
    Instructions->SetActive(true);
    Details->SetActive(false);
    selectedAbility_ = nullptr;
    selectedSlot_.reset();
    OfferBuy();
}

} // namespace zephyrant
