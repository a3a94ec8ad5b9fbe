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
};

/// The rows by name. Throws DataError for a missing or repeated name and for a malformed vector.
StringMap<EnemyDescriptor> ReadEnemyDescriptors(const DataNode& document);

} // namespace zephyrant
