/*
 * Holds one catalogue entry as plain data, together with the table that says how to read it. The
 * catalogue sets the kind and the two names itself, then walks the described fields and reads each
 * under its name and within its range. The item factory later copies the fixed values into an item
 * and hands the whole entry on for the creation of its bonus. A field that the reader does not
 * reach keeps the default given here.
 */
#pragma once

#include "items/model/ItemEnums.h"
#include "platform/base/DataLimits.h"

#include <string>

namespace zephyrant {

/// One entry of the item catalogue. Each Min/Max pair bounds the roll of a stat bonus; an integer roll stays below Max.
struct ItemDescriptor {
    // The key for lookups, compared without regard to letter case. It is also the name given to
    // the finished item.
    std::string Name;
    // Comes from the name of the element, not from an attribute.
    zephyrant::ItemType ItemType{};
    zephyrant::ItemQuality ItemQuality{};
    // Orders the entries within a kind and is matched against the level window of a random draw.
    // The item takes it over as the level needed to wear it.
    int MinLevel = 0;
    std::string SpriteName;
    int Price = 0;

    // The item factory copies these three to weapons only.
    zephyrant::WeaponType WeaponType{};
    zephyrant::WeaponAttackType WeaponAttackType{};
    zephyrant::WeaponAnimationType WeaponAnimationType{};

    // A Min of 3 and a Max of 6 can give 3, 4 or 5. Both ends start at 0, so an entry names just
    // the stats that it changes.
    int MinStrength = 0, MaxStrength = 0;
    int MinDexterity = 0, MaxDexterity = 0;
    int MinScience = 0, MaxScience = 0;
    int MinDefence = 0, MaxDefence = 0;
    int MinDamage = 0, MaxDamage = 0;
    int MinHealth = 0, MaxHealth = 0;
    int MinEnergy = 0, MaxEnergy = 0;
    // From here on the pairs are fractional, so the rule that a whole-number roll stays below Max
    // does not apply to them.
    float MinCriticalDamage = 0, MaxCriticalDamage = 0;
    float MinCriticalChance = 0, MaxCriticalChance = 0;
    float MinBlockChance = 0, MaxBlockChance = 0;
    float MinParryChance = 0, MaxParryChance = 0;
    float MinLifeSteal = 0, MaxLifeSteal = 0;
    float MinAttackRate = 0, MaxAttackRate = 0;

    // The catalogue cannot set these.
    float MinMovingSpeed = 0, MaxMovingSpeed = 0;
    // Not described below, so a walk over the fields passes it by.
    std::string AttackAnimationName;

    /// What an entry's numbers can be, far beyond the shipped entries: a level as far as the hero can climb, a bonus to
    /// a stat, a chance, a factor of critical damage, and a change of a rate, either way.
    static constexpr NumberRange Levels{0, 1000};
    // Shared by the whole-number stats, health, energy and damage included, and applied to both
    // ends of a pair.
    static constexpr NumberRange Bonus{0, 10000};
    static constexpr NumberRange Factor{0, 10};
    // The only range here that reaches below zero, so an item may also slow its wearer: -0.2 is
    // allowed, -2 is not.
    static constexpr NumberRange RateChange{-1, 10};

    /// All but the names.
    static void Describe(auto& type) {
        // Described for other users of the table; the catalogue's reader skips it by name.
        type.Field("ItemType", &ItemDescriptor::ItemType);
        type.Field("ItemQuality", &ItemDescriptor::ItemQuality);
        type.Field("MinLevel", &ItemDescriptor::MinLevel, Levels);
        // The text is the attribute's name in the document, so renaming one here also changes what
        // the catalogue looks for. "MinLevel" is the exception, which the reader maps to
        // "minLevel".
        type.Field("MinStrength", &ItemDescriptor::MinStrength, Bonus);
        type.Field("MaxStrength", &ItemDescriptor::MaxStrength, Bonus);
        type.Field("MinDexterity", &ItemDescriptor::MinDexterity, Bonus);
        type.Field("MaxDexterity", &ItemDescriptor::MaxDexterity, Bonus);
        type.Field("MinScience", &ItemDescriptor::MinScience, Bonus);
        type.Field("MaxScience", &ItemDescriptor::MaxScience, Bonus);
        type.Field("MinDefence", &ItemDescriptor::MinDefence, Bonus);
        type.Field("MaxDefence", &ItemDescriptor::MaxDefence, Bonus);
        type.Field("MinDamage", &ItemDescriptor::MinDamage, Bonus);
        type.Field("MaxDamage", &ItemDescriptor::MaxDamage, Bonus);
        type.Field("MinCriticalDamage", &ItemDescriptor::MinCriticalDamage, Factor);
        type.Field("MaxCriticalDamage", &ItemDescriptor::MaxCriticalDamage, Factor);
        type.Field("MinCriticalChance", &ItemDescriptor::MinCriticalChance, Fraction);
        type.Field("MaxCriticalChance", &ItemDescriptor::MaxCriticalChance, Fraction);
        type.Field("MinBlockChance", &ItemDescriptor::MinBlockChance, Fraction);
        type.Field("MaxBlockChance", &ItemDescriptor::MaxBlockChance, Fraction);
        type.Field("MinParryChance", &ItemDescriptor::MinParryChance, Fraction);
        type.Field("MaxParryChance", &ItemDescriptor::MaxParryChance, Fraction);
        type.Field("MinLifeSteal", &ItemDescriptor::MinLifeSteal, Fraction);
        type.Field("MaxLifeSteal", &ItemDescriptor::MaxLifeSteal, Fraction);
        // Enum values need no range. They are read for an element of any kind, even one that is no
        // weapon.
        type.Field("WeaponType", &ItemDescriptor::WeaponType);
        type.Field("WeaponAttackType", &ItemDescriptor::WeaponAttackType);
        type.Field("WeaponAnimationType", &ItemDescriptor::WeaponAnimationType);
        type.Field("MinHealth", &ItemDescriptor::MinHealth, Bonus);
        type.Field("MaxHealth", &ItemDescriptor::MaxHealth, Bonus);
        type.Field("MinEnergy", &ItemDescriptor::MinEnergy, Bonus);
        type.Field("MaxEnergy", &ItemDescriptor::MaxEnergy, Bonus);
        type.Field("MinAttackRate", &ItemDescriptor::MinAttackRate, RateChange);
        type.Field("MaxAttackRate", &ItemDescriptor::MaxAttackRate, RateChange);
        // The reader leaves out names ending in "MovingSpeed", so this pair stays at 0 in
        // catalogue entries despite being described.
        type.Field("MinMovingSpeed", &ItemDescriptor::MinMovingSpeed, RateChange);
        type.Field("MaxMovingSpeed", &ItemDescriptor::MaxMovingSpeed, RateChange);
        type.Field("Price", &ItemDescriptor::Price, NotNegative);
    }
};

} // namespace zephyrant
