#include "creatures/model/EnemyDescriptor.h"

#include "core/model/Catalogue.h"

namespace zephyrant {

namespace {

EnemyDescriptor ReadRow(const DataNode& element) {
    EnemyDescriptor row{.Name = element.Get("Name")};
    Catalogue::Read(element, "Level", row.Level);
    Catalogue::Read(element, "Health", row.Health);
    Catalogue::Read(element, "Defence", row.Defence);
    Catalogue::Read(element, "Damage", row.Damage);
    Catalogue::Read(element, "HasMeleeAttack", row.HasMeleeAttack);
    Catalogue::Read(element, "HasRangeAttack", row.HasRangeAttack);
    Catalogue::Read(element, "DistanceOfSight", row.DistanceOfSight);
    Catalogue::Read(element, "DistanceOfMeleeAttack", row.DistanceOfMeleeAttack);
    Catalogue::Read(element, "DistanceOfRangeAttack", row.DistanceOfRangeAttack);
    Catalogue::Read(element, "ExperienceBonus", row.ExperienceBonus);
    Catalogue::Read(element, "IsFacingRight", row.IsFacingRight);
    Catalogue::Read(element, "MovingSpeed", row.MovingSpeed);
    Catalogue::Read(element, "AttackRate", row.AttackRate);
    return row;
}

} // namespace

StringMap<EnemyDescriptor> ReadEnemyDescriptors(const DataNode& document) {
    StringMap<EnemyDescriptor> rows;
    Catalogue::ForEachElement(document, [&](const DataNode& element) {
        if (element.Name != "Enemy")
            return;
        const EnemyDescriptor row = ReadRow(element);
        if (!rows.emplace(row.Name, row).second)
            element.Fail("a second enemy is named \"" + row.Name + "\"");
    });
    return rows;
}

} // namespace zephyrant
