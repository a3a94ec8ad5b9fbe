#pragma once

#include "platform/ui/Text.h"
#include "ui/hud/HeroButtonPanel.h"

namespace zephyrant {

/// The panel on which abilities are read about, bought and put into the hero's slots. It has a button named after each
/// ability, the slots "Ability1" to "Ability4", and "Buy".
class AbilitiesMenuView : public HeroButtonPanel {
public:
    // About the picked ability.
    Handle<Text> Heading;
    Handle<Text> Description;
    Handle<Text> Usage;
    Handle<Text> GoldCost;
    /// Shown while no ability is picked, and while one is.
    Handle<SceneObject> Instructions, Details;

    static void Describe(auto& type) {
        HeroButtonPanel::Describe(type);
        type.Field("Heading", &AbilitiesMenuView::Heading);
        type.Field("Description", &AbilitiesMenuView::Description);
        type.Field("Usage", &AbilitiesMenuView::Usage);
        type.Field("GoldCost", &AbilitiesMenuView::GoldCost);
        type.Field("Instructions", &AbilitiesMenuView::Instructions);
        type.Field("Details", &AbilitiesMenuView::Details);
    }

    /// A slot is filled by clicking it and an owned ability, in either order; two slots in a row are swapped.
    void ButtonClicked(const std::string& buttonName);

    /// The ability whose details are shown; null for none.
    const AbilityPtr& SelectedAbility() const { return selectedAbility_; }

    void OnEnable() override { ClearSelectedItems(); }

protected:
    void Bind() override;
    void OnButtonClick(const std::string& name) override { ButtonClicked(name); }

private:
    void SlotClicked(int slot);
    void AbilityClicked(const AbilityPtr& ability);
    void BuyClicked();

    void TrySetAbility(int slot, const AbilityPtr& ability);
    void SwapSlots(int first, int second);
    void ShowAbility(const AbilityPtr& ability);
    /// A full slot shows its ability's picture; an empty one the slot's own, faded, and nothing of what it held.
    void SetAbilityImage(int slot, const AbilityPtr& ability);
    /// "Buy" is offered only while the picked ability is not owned.
    void OfferBuy();
    void Mark(const std::string& buttonName);
    void ClearSelectedItems();

    // At most one of the two is set.
    AbilityPtr selectedAbility_;
    std::optional<int> selectedSlot_;
};

} // namespace zephyrant
