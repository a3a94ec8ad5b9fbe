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
    /// The catalogue cannot set these.
    float MinMovingSpeed = 0, MaxMovingSpeed = 0;
};

} // namespace zephyrant
