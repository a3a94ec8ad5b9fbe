#pragma once

#include "kits/mvvm/ObservableProperty.h"
#include "kits/mvvm/ViewModel.h"

namespace zephyrant {

/// The sixteen stats, in one of three roles: a creature's base stats, its effective stats, or an item's bonus.
class CreaturePropertiesViewModel : public ViewModel {
public:
    ObservableProperty<float> AttackRate;  ///< A factor on the speed of attacks.
    ObservableProperty<float> BlockChance; ///< 0..1, like the other chances.
    ObservableProperty<float> ParryChance;
    ObservableProperty<float> CriticalChance;
    ObservableProperty<float> CriticalDamage; ///< The factor of a critical hit.
    ObservableProperty<float> LifeSteal;      ///< The share of the health taken that the attacker gains.
    ObservableProperty<float> MovingSpeed;    ///< A factor.
    ObservableProperty<int> Damage;
    ObservableProperty<int> Defence; ///< A hit loses Defence / 200 of its value.
    ObservableProperty<int> MaxHealth;
    ObservableProperty<int> MaxEnergy;
    ObservableProperty<int> Strength;  ///< Raises MaxHealth and CriticalDamage.
    ObservableProperty<int> Dexterity; ///< Raises AttackRate and CriticalChance.
    ObservableProperty<int> Science;   ///< Raises MaxEnergy.
    ObservableProperty<float> Healing; ///< The share of MaxHealth that one heal restores.
    ObservableProperty<float> Luck;    ///< Raises gold drops.

    static void Describe(auto& type) {
        using Stats = CreaturePropertiesViewModel;
        type.Field("AttackRate", &Stats::AttackRate);
        type.Field("BlockChance", &Stats::BlockChance);
        type.Field("ParryChance", &Stats::ParryChance);
        type.Field("CriticalChance", &Stats::CriticalChance);
        type.Field("CriticalDamage", &Stats::CriticalDamage);
        type.Field("LifeSteal", &Stats::LifeSteal);
        type.Field("MovingSpeed", &Stats::MovingSpeed);
        type.Field("Damage", &Stats::Damage);
        type.Field("Defence", &Stats::Defence);
        type.Field("MaxHealth", &Stats::MaxHealth);
        type.Field("MaxEnergy", &Stats::MaxEnergy);
        type.Field("Strength", &Stats::Strength);
        type.Field("Dexterity", &Stats::Dexterity);
        type.Field("Science", &Stats::Science);
        type.Field("Healing", &Stats::Healing);
        type.Field("Luck", &Stats::Luck);
    }

    void Write(SerializerStream& stream) const override;
    void Read(const SerializerStream& stream) override;
};

} // namespace zephyrant
