/*
 * Adds to a creature what sets an enemy apart: how far it sees and strikes, which attacks it has
 * and its target. Describe lists these properties by name, and IsBoss derives the rank from
 * ExperienceBonus on demand, so no separate flag has to be kept in step.
 */
#pragma once

#include "creatures/model/AbstractCreatureViewModel.h"
#include "platform/base/Math.h"

namespace zephyrant {

class EnemyViewModel : public AbstractCreatureViewModel {
public:
    static constexpr int BossExperienceBonus = 1000;

    // Half-widths of boxes around the centre of the enemy's collider; z does not count.
    ObservableProperty<Vec3> DistanceOfSight;
    ObservableProperty<Vec3> DistanceOfRangeAttack;
    ObservableProperty<Vec3> DistanceOfMeleeAttack;
    ObservableProperty<bool> HasRangeAttack;
    ObservableProperty<bool> HasMeleeAttack;
    ObservableProperty<Vec3> Target;
    /// Adds no experience: it only marks a boss.
    ObservableProperty<int> ExperienceBonus;

    using BaseRecord = AbstractCreatureViewModel;
    // Lists only what this class adds to its BaseRecord.
    static void Describe(auto& type) {
        type.Field("DistanceOfSight", &EnemyViewModel::DistanceOfSight);
        type.Field("DistanceOfRangeAttack", &EnemyViewModel::DistanceOfRangeAttack);
        type.Field("DistanceOfMeleeAttack", &EnemyViewModel::DistanceOfMeleeAttack);
        type.Field("HasRangeAttack", &EnemyViewModel::HasRangeAttack);
        type.Field("HasMeleeAttack", &EnemyViewModel::HasMeleeAttack);
        type.Field("Target", &EnemyViewModel::Target);
        type.Field("ExperienceBonus", &EnemyViewModel::ExperienceBonus);
    }

    // The limit itself counts: a bonus of 1000 makes a boss, 999 does not.
    bool IsBoss() const { return ExperienceBonus() >= BossExperienceBonus; }

    void Write(SerializerStream& stream) const override;
    void Read(const SerializerStream& stream) override;
};

} // namespace zephyrant
