/*
 * Gives each kind of item a view model class whose constructor sets the matching ItemType, so that
 * class and type agree from the start. Kinds without data of their own are empty classes over one
 * template. Weapons and gold add observable properties, name them in Describe and override Write
 * and Read to carry them.
 */
#pragma once

#include "items/model/AbstractItemViewModel.h"

namespace zephyrant {

template <ItemType Kind>
class ItemOfKind : public AbstractItemViewModel {
public:
    // Runs after the base is built, so it replaces whatever type the base starts with.
    ItemOfKind() { ItemType = Kind; }
};

// A saved item names its class, so each kind is a class of its own.
class ArmorViewModel : public ItemOfKind<ItemType::Armor> {};
class HelmetViewModel : public ItemOfKind<ItemType::Helmet> {};
class ShouldersViewModel : public ItemOfKind<ItemType::Shoulders> {};
class BootsViewModel : public ItemOfKind<ItemType::Boots> {};
class AmuletViewModel : public ItemOfKind<ItemType::Amulet> {};
class RingViewModel : public ItemOfKind<ItemType::Ring> {};
class PowerRuneViewModel : public ItemOfKind<ItemType::PowerRune> {};
class PowerGemViewModel : public ItemOfKind<ItemType::PowerGem> {};
class QuestItemViewModel : public ItemOfKind<ItemType::Quest> {};

// Nothing here ties the three properties to each other: code that builds a weapon has to set them
// to match.
class WeaponViewModel : public ItemOfKind<ItemType::Weapon> {
public:
    // Inside the class this member hides the enum of the same name, so the type needs its
    // namespace in front.
    ObservableProperty<zephyrant::WeaponType> WeaponType;
    ObservableProperty<zephyrant::WeaponAttackType> WeaponAttackType;
    ObservableProperty<zephyrant::WeaponAnimationType> WeaponAnimationType;

    using BaseRecord = AbstractItemViewModel;
    static void Describe(auto& type) {
        type.Field("WeaponType", &WeaponViewModel::WeaponType);
        type.Field("WeaponAttackType", &WeaponViewModel::WeaponAttackType);
        type.Field("WeaponAnimationType", &WeaponViewModel::WeaponAnimationType);
    }

    void Write(SerializerStream& stream) const override;
    void Read(const SerializerStream& stream) override;
};

using WeaponPtr = std::shared_ptr<WeaponViewModel>;

/// False for an empty hand.
inline bool IsWeaponOfType(const WeaponPtr& weapon, WeaponType type) {
    // The null test comes first, so an empty hand never reaches the property. Asking for None is
    // false for an empty hand too: only a weapon whose own type is None matches it.
    return weapon && weapon->WeaponType() == type;
}

/// A stack of gold. A payment is a stack with a negative count.
class GameResourceViewModel : public ItemOfKind<ItemType::Resource> {
public:
    ObservableProperty<zephyrant::GameResourceType> GameResourceType;
    ObservableProperty<int> Count;

    using BaseRecord = AbstractItemViewModel;
    static void Describe(auto& type) {
        type.Field("GameResourceType", &GameResourceViewModel::GameResourceType);
        type.Field("Count", &GameResourceViewModel::Count);
    }

    std::string ToString() const override;
    void Write(SerializerStream& stream) const override;
    void Read(const SerializerStream& stream) override;
};

} // namespace zephyrant
