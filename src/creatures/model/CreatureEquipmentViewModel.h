/*
 * Declares the slots a creature wears items in, each observable on its own. Describe pairs each
 * slot with a name, and that table drives both saving and the summing of item bonuses.
 */
#pragma once

#include "items/model/ItemKinds.h"

namespace zephyrant {

/// The nine equipment slots; an empty one is null. A two-hand weapon is the same object in both hands.
class CreatureEquipmentViewModel : public ViewModel {
public:
    ObservableProperty<std::shared_ptr<ArmorViewModel>> Armor;
    ObservableProperty<std::shared_ptr<HelmetViewModel>> Helmet;
    ObservableProperty<std::shared_ptr<ShouldersViewModel>> Shoulders;
    ObservableProperty<std::shared_ptr<BootsViewModel>> Boots;
    ObservableProperty<std::shared_ptr<AmuletViewModel>> Amulet;
    ObservableProperty<std::shared_ptr<RingViewModel>> Ring;
    ObservableProperty<std::shared_ptr<PowerRuneViewModel>> PowerRune;
    ObservableProperty<WeaponPtr> WeaponLeft;
    ObservableProperty<WeaponPtr> WeaponRight;

    // Code elsewhere compares these names: the stat computation skips "WeaponRight" while a
    // two-hand weapon fills both hands, so renaming that entry would count the weapon's bonus
    // twice. A slot left out here would give no bonus.
    static void Describe(auto& type) {
        using Slots = CreatureEquipmentViewModel;
        type.Field("Armor", &Slots::Armor);
        type.Field("Helmet", &Slots::Helmet);
        type.Field("Shoulders", &Slots::Shoulders);
        type.Field("Boots", &Slots::Boots);
        type.Field("Amulet", &Slots::Amulet);
        type.Field("Ring", &Slots::Ring);
        type.Field("PowerRune", &Slots::PowerRune);
        type.Field("WeaponLeft", &Slots::WeaponLeft);
        type.Field("WeaponRight", &Slots::WeaponRight);
    }

    void Write(SerializerStream& stream) const override;
    void Read(const SerializerStream& stream) override;
};

} // namespace zephyrant
