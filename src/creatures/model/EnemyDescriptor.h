#pragma once

#include "platform/base/Math.h"
#include "platform/base/Strings.h"

namespace zephyrant {

struct DataNode;

/// One row of the enemy catalogue.
struct EnemyDescriptor {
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
        type.Field("Level", &EnemyDescriptor::Level);
        type.Field("Health", &EnemyDescriptor::Health);
        type.Field("Defence", &EnemyDescriptor::Defence);
        type.Field("Damage", &EnemyDescriptor::Damage);
        type.Field("HasMeleeAttack", &EnemyDescriptor::HasMeleeAttack);
        type.Field("HasRangeAttack", &EnemyDescriptor::HasRangeAttack);
        type.Field("DistanceOfSight", &EnemyDescriptor::DistanceOfSight);
        type.Field("DistanceOfMeleeAttack", &EnemyDescriptor::DistanceOfMeleeAttack);
        type.Field("DistanceOfRangeAttack", &EnemyDescriptor::DistanceOfRangeAttack);
        type.Field("ExperienceBonus", &EnemyDescriptor::ExperienceBonus);
        type.Field("IsFacingRight", &EnemyDescriptor::IsFacingRight);
        type.Field("MovingSpeed", &EnemyDescriptor::MovingSpeed);
        type.Field("AttackRate", &EnemyDescriptor::AttackRate);
    }
};

/// The rows by name. Throws DataError for a missing or repeated name and for a malformed vector.
StringMap<EnemyDescriptor> ReadEnemyDescriptors(const DataNode& document);

} // namespace zephyrant
