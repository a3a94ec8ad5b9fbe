#pragma once

#include <memory>
#include <string>

namespace zephyrant {

enum class PropertiesModifierType { Multiply, Add, AddPerSecond };

enum class PropertiesModifierDeletionType {
    None,
    OnDamage, ///< Goes at its carrier's next hit, even a blocked one.
};

/// A change of a stat. Lists hold it by identity, and one modifier may sit on several creatures.
struct PropertiesModifier {
    /// "MovingSpeed", "ParryChance", "BlockChance", "Defence", "Healing", "Luck" or "AttackRate"; with AddPerSecond,
    /// "Health". Any other name has no effect.
    std::string Name;
    /// Seconds. Whoever adds the modifier times its removal.
    float Duration = 0;
    float Value = 0;
    zephyrant::PropertiesModifierType PropertiesModifierType{};
    PropertiesModifierDeletionType DeletionType{};

    static void Describe(auto& type) {
        type.Field("Duration", &PropertiesModifier::Duration);
        type.Field("Value", &PropertiesModifier::Value);
        type.Field("PropertiesModifierType", &PropertiesModifier::PropertiesModifierType);
        type.Field("DeletionType", &PropertiesModifier::DeletionType);
    }

    /// Whether it heals or wounds its carrier once a second.
    bool IsHealthTicker() const {
        return PropertiesModifierType == PropertiesModifierType::AddPerSecond && Name == "Health";
    }
};

/// A change of look: the body part `Name` shows `Sprite` of the sheet `Atlas`.
struct ViewModifier {
    std::string Name;
    std::string Atlas;
    float Duration = 0;
    std::string Sprite;

    static void Describe(auto& type) { type.Field("Duration", &ViewModifier::Duration); }
};

using PropertiesModifierPtr = std::shared_ptr<PropertiesModifier>;
using ViewModifierPtr = std::shared_ptr<ViewModifier>;

} // namespace zephyrant
