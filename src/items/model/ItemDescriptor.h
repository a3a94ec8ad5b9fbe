#pragma once

#include "items/model/ItemEnums.h"

#include <string>

namespace zephyrant {

/// One entry of the item catalogue. Each Min/Max pair bounds the roll of a stat bonus; an integer roll stays below Max.
struct ItemDescriptor {
    std::string Name;
    zephyrant::ItemType ItemType{};
    zephyrant::ItemQuality ItemQuality{};
    int MinLevel = 0;
    std::string SpriteName;
    int Price = 0;

    zephyrant::WeaponType WeaponType{};
    zephyrant::WeaponAttackType WeaponAttackType{};
    zephyrant::WeaponAnimationType WeaponAnimationType{};

    int MinStrength = 0, MaxStrength = 0;
    int MinDexterity = 0, MaxDexterity = 0;
    int MinScience = 0, MaxScience = 0;
    int MinDefence = 0, MaxDefence = 0;
    int MinDamage = 0, MaxDamage = 0;
    int MinHealth = 0, MaxHealth = 0;
    int MinEnergy = 0, MaxEnergy = 0;
    float MinCriticalDamage = 0, MaxCriticalDamage = 0;
    float MinCriticalChance = 0, MaxCriticalChance = 0;
    float MinBlockChance = 0, MaxBlockChance = 0;
    float MinParryChance = 0, MaxParryChance = 0;
    float MinLifeSteal = 0, MaxLifeSteal = 0;
    float MinAttackRate = 0, MaxAttackRate = 0;

    // The catalogue cannot set these.
    float MinMovingSpeed = 0, MaxMovingSpeed = 0;
    std::string AttackAnimationName;

    /// All but the names.
    static void Describe(auto& type) {
        type.Field("ItemType", &ItemDescriptor::ItemType);
        type.Field("ItemQuality", &ItemDescriptor::ItemQuality);
        type.Field("MinLevel", &ItemDescriptor::MinLevel);
        type.Field("MinStrength", &ItemDescriptor::MinStrength);
        type.Field("MaxStrength", &ItemDescriptor::MaxStrength);
        type.Field("MinDexterity", &ItemDescriptor::MinDexterity);
        type.Field("MaxDexterity", &ItemDescriptor::MaxDexterity);
        type.Field("MinScience", &ItemDescriptor::MinScience);
        type.Field("MaxScience", &ItemDescriptor::MaxScience);
        type.Field("MinDefence", &ItemDescriptor::MinDefence);
        type.Field("MaxDefence", &ItemDescriptor::MaxDefence);
        type.Field("MinDamage", &ItemDescriptor::MinDamage);
        type.Field("MaxDamage", &ItemDescriptor::MaxDamage);
        type.Field("MinCriticalDamage", &ItemDescriptor::MinCriticalDamage);
        type.Field("MaxCriticalDamage", &ItemDescriptor::MaxCriticalDamage);
        type.Field("MinCriticalChance", &ItemDescriptor::MinCriticalChance);
        type.Field("MaxCriticalChance", &ItemDescriptor::MaxCriticalChance);
        type.Field("MinBlockChance", &ItemDescriptor::MinBlockChance);
        type.Field("MaxBlockChance", &ItemDescriptor::MaxBlockChance);
        type.Field("MinParryChance", &ItemDescriptor::MinParryChance);
        type.Field("MaxParryChance", &ItemDescriptor::MaxParryChance);
        type.Field("MinLifeSteal", &ItemDescriptor::MinLifeSteal);
        type.Field("MaxLifeSteal", &ItemDescriptor::MaxLifeSteal);
        type.Field("WeaponType", &ItemDescriptor::WeaponType);
        type.Field("WeaponAttackType", &ItemDescriptor::WeaponAttackType);
        type.Field("WeaponAnimationType", &ItemDescriptor::WeaponAnimationType);
        type.Field("MinHealth", &ItemDescriptor::MinHealth);
        type.Field("MaxHealth", &ItemDescriptor::MaxHealth);
        type.Field("MinEnergy", &ItemDescriptor::MinEnergy);
        type.Field("MaxEnergy", &ItemDescriptor::MaxEnergy);
        type.Field("MinAttackRate", &ItemDescriptor::MinAttackRate);
        type.Field("MaxAttackRate", &ItemDescriptor::MaxAttackRate);
        type.Field("MinMovingSpeed", &ItemDescriptor::MinMovingSpeed);
        type.Field("MaxMovingSpeed", &ItemDescriptor::MaxMovingSpeed);
        type.Field("Price", &ItemDescriptor::Price);
    }
};

} // namespace zephyrant
