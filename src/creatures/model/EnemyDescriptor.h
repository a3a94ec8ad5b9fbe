#pragma once

#include "platform/base/DataLimits.h"
#include "platform/base/Math.h"
#include "platform/base/Strings.h"

namespace zephyrant {

struct DataNode;

/// One row of the enemy catalogue.
struct EnemyDescriptor {
    /// What a row's numbers can be, far beyond the shipped rows: a level as far as the hero can climb, health that a
    /// hit can take, units a second that the physics keeps up with, and attacks a second (0 for none).
    static constexpr NumberRange Levels{0, 1000};
    static constexpr NumberRange HealthRange{1, LargestNumber};
    static constexpr NumberRange Speed{0, 100};
    static constexpr NumberRange Rate{0, 100};

    std::string Name;
    int Level = 0;
    int Health = 0;
    int Defence = 0;
    int Damage = 0;
    bool HasMeleeAttack = false;
    bool HasRangeAttack = false;
    Vec3 DistanceOfSight{0};
    Vec3 DistanceOfMeleeAttack{0};
    Vec3 DistanceOfRangeAttack{0};
    int ExperienceBonus = 0;
    bool IsFacingRight = false;
    float MovingSpeed = 0;
    /// Attacks a second.
    float AttackRate = 0;

    /// The attributes of a row and the keys of its text form: everything but the name.
    static void Describe(auto& type) {
        type.Field("Level", &EnemyDescriptor::Level, Levels);
        type.Field("Health", &EnemyDescriptor::Health, HealthRange);
        type.Field("Defence", &EnemyDescriptor::Defence, NotNegative);
        type.Field("Damage", &EnemyDescriptor::Damage, NotNegative);
        type.Field("HasMeleeAttack", &EnemyDescriptor::HasMeleeAttack);
        type.Field("HasRangeAttack", &EnemyDescriptor::HasRangeAttack);
        type.Field("DistanceOfSight", &EnemyDescriptor::DistanceOfSight, WorldLength);
        type.Field("DistanceOfMeleeAttack", &EnemyDescriptor::DistanceOfMeleeAttack, WorldLength);
        type.Field("DistanceOfRangeAttack", &EnemyDescriptor::DistanceOfRangeAttack, WorldLength);
        type.Field("ExperienceBonus", &EnemyDescriptor::ExperienceBonus, NotNegative);
        type.Field("IsFacingRight", &EnemyDescriptor::IsFacingRight);
        type.Field("MovingSpeed", &EnemyDescriptor::MovingSpeed, Speed);
        type.Field("AttackRate", &EnemyDescriptor::AttackRate, Rate);
    }
};

/// The rows by name. Throws DataError for a missing or repeated name and for a malformed vector.
StringMap<EnemyDescriptor> ReadEnemyDescriptors(const DataNode& document);

} // namespace zephyrant
