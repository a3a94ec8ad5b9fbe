#pragma once

#include "creatures/model/Modifiers.h"
#include "items/model/ItemEnums.h"

namespace zephyrant {

class AbstractCreatureViewModel;

/// One hit on its way to a creature's `AddDamage`.
struct Damage {
    /// The health it takes before defence.
    int Value = 0;
    bool IsCritical = false;
    /// Empty for traps, cannons and kill zones.
    std::weak_ptr<AbstractCreatureViewModel> Source;
    std::weak_ptr<AbstractCreatureViewModel> Target;
    zephyrant::WeaponAttackType WeaponAttackType{};
    /// The share (0..1) of the target's defence that does not count.
    float IgnoreDefence = 0;
    /// Put on a target that survives, for the modifier's duration.
    PropertiesModifierPtr PropertiesModifier;
    /// Kills outright a target that has at most this share of its base MaxHealth left; 0 is off.
    float KillMargin = 0;
    /// A melee hit knocks back with at least 1.
    float Knockback = 0;

    static void Describe(auto& type) {
        type.Field("Value", &Damage::Value);
        type.Field("IsCritical", &Damage::IsCritical);
        type.Field("WeaponAttackType", &Damage::WeaponAttackType);
        type.Field("IgnoreDefence", &Damage::IgnoreDefence);
        type.Field("KillMargin", &Damage::KillMargin);
        type.Field("Knockback", &Damage::Knockback);
    }
};

} // namespace zephyrant
