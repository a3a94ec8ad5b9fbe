#pragma once

#include "creatures/model/Modifiers.h"
#include "items/model/ItemEnums.h"

#include <string>
#include <vector>

namespace zephyrant {

/// One row of the ability catalogue.
struct AbilityDescriptor {
    /// Also the name of its strategy object, of its menu button and of its flag in the preferences.
    std::string Name;
    /// The weapon class it belongs to; None for a passive.
    zephyrant::WeaponAnimationType WeaponAnimationType{};
    /// Seconds of game time.
    float ReloadTime = 0;
    int EnergyCost = 0;
    int GoldCost = 0;
    /// It is never slotted or used, and acts for as long as it is owned.
    bool IsPassive = false;
    // The catalogue leaves these empty: effects are the strategies' own, and descriptions are terms.
    ViewModifierPtr ViewModifier{};
    PropertiesModifierPtr PropertiesModifier{};
    std::string Description{};

    static void Describe(auto& type) {
        type.Field("IsPassive", &AbilityDescriptor::IsPassive);
        type.Field("ReloadTime", &AbilityDescriptor::ReloadTime);
        type.Field("EnergyCost", &AbilityDescriptor::EnergyCost);
        type.Field("GoldCost", &AbilityDescriptor::GoldCost);
        type.Field("Description", &AbilityDescriptor::Description);
        type.Field("WeaponAnimationType", &AbilityDescriptor::WeaponAnimationType);
    }

    std::string GetLocalizedDescription() const;
};

/// All 28, class by class, the passives last.
std::vector<AbilityDescriptor> AbilityCatalogue();

} // namespace zephyrant
