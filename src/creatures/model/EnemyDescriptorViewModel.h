/*
 * Holds the figures of one kind of enemy as observable properties and lists them by name in
 * Describe, a table through which other code can reach each property without knowing the class.
 * The overrides that take the record to and from a stream are declared here too, while the
 * controller adds nothing to its ControllerOf base.
 */
#pragma once

#include "kits/mvvm/Controller.h"
#include "kits/mvvm/ObservableProperty.h"
#include "platform/base/Math.h"

namespace zephyrant {

/// A row of the enemy catalogue that a view can bind to. The rules read the plain EnemyDescriptor instead.
class EnemyDescriptorViewModel : public ViewModel {
public:
    ObservableProperty<int> Level, Health, Defence, Damage;
    ObservableProperty<bool> HasMeleeAttack, HasRangeAttack;
    ObservableProperty<Vec3> DistanceOfSight, DistanceOfMeleeAttack, DistanceOfRangeAttack;
    ObservableProperty<std::string> Name;
    ObservableProperty<int> ExperienceBonus;
    ObservableProperty<bool> IsFacingRight;
    ObservableProperty<float> MovingSpeed, AttackRate;

    // Works with whatever type offers Field(name, member pointer). Each property above has an
    // entry, so a new one needs its own line here, or code that walks the table passes it by.
    static void Describe(auto& type) {
        using Row = EnemyDescriptorViewModel;
        type.Field("Level", &Row::Level);
        type.Field("Health", &Row::Health);
        type.Field("Defence", &Row::Defence);
        type.Field("Damage", &Row::Damage);
        type.Field("HasMeleeAttack", &Row::HasMeleeAttack);
        type.Field("HasRangeAttack", &Row::HasRangeAttack);
        type.Field("DistanceOfSight", &Row::DistanceOfSight);
        type.Field("DistanceOfMeleeAttack", &Row::DistanceOfMeleeAttack);
        type.Field("DistanceOfRangeAttack", &Row::DistanceOfRangeAttack);
        type.Field("Name", &Row::Name);
        type.Field("ExperienceBonus", &Row::ExperienceBonus);
        type.Field("IsFacingRight", &Row::IsFacingRight);
        type.Field("MovingSpeed", &Row::MovingSpeed);
        type.Field("AttackRate", &Row::AttackRate);
    }

    void Write(SerializerStream& stream) const override;
    void Read(const SerializerStream& stream) override;
};

/// No registrar of the game registers it.
class EnemyDescriptorController : public ControllerOf<EnemyDescriptorViewModel> {};

} // namespace zephyrant
