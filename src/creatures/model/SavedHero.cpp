/*
 * Turns the hero into a save record and back. Loading has two stages: the constructor reads the
 * members and refuses a bad record, and Restore then copies the values into the living hero in an
 * order that its subscriptions call for. Write and the constructor must agree on the keys.
 */
#include "creatures/model/SavedHero.h"

#include "abilities/model/CreatureAbilityController.h"
#include "creatures/model/MyCharacterController.h"
#include "kits/mvvm/FieldTable.h"

namespace zephyrant {

namespace {

// Slots count from 1 in the record, so index 0 gives "Ability1Name".
std::string AbilityKey(std::size_t index) {
    return "Ability" + std::to_string(index + 1) + "Name";
}

// Refuses a null part, so that Restore may dereference what the constructor has kept.
template <class T>
std::shared_ptr<T> ReadPart(const SerializerStream& stream, std::string_view key) {
    auto part = stream.Read<std::shared_ptr<T>>(key);
    if (!part)
        SerializerStream::Refuse(key, "is missing");
    return part;
}

} // namespace

void SavedHero::Write(const MyCharacterViewModel& hero, SerializerStream& stream) {
    stream.Write("Identifier", hero.Identifier);
    stream.Write("Level", hero.Level());
    stream.Write("Health", hero.Health());
    stream.Write("Energy", hero.Energy());
    stream.Write("CreatureProperties", hero.CreatureProperties());
    stream.Write("CreatureEquipment", hero.CreatureEquipment());
    stream.Write("Gold", hero.Gold());
    // Only the names are stored, and an empty slot writes no key; Restore looks the abilities up
    // again.
    const std::array abilities{hero.Ability1(), hero.Ability2(), hero.Ability3(), hero.Ability4()};
    for (std::size_t i = 0; i < abilities.size(); ++i)
        if (abilities[i])
            stream.Write(AbilityKey(i), abilities[i]->Descriptor().Name);
    stream.Write("Experience", hero.Experience());
    // Empty slots are written too, since the constructor insists on all ten entries.
    stream.WriteList("Backpack", {hero.Backpack.begin(), hero.Backpack.end()});
}

SavedHero::SavedHero(const SerializerStream& stream)
    : identifier_(stream.Read<std::string>("Identifier")), level_(stream.Read<int>("Level")),
      health_(stream.Read<int>("Health")), energy_(stream.Read<int>("Energy")),
      stats_(ReadPart<CreaturePropertiesViewModel>(stream, "CreatureProperties")),
      equipment_(ReadPart<CreatureEquipmentViewModel>(stream, "CreatureEquipment")), gold_(stream.Read<int>("Gold")),
      experience_(stream.Read<int>("Experience")), backpack_(stream.ReadList<AbstractItemViewModel>("Backpack")) {
    for (std::size_t i = 0; i < abilityNames_.size(); ++i)
        abilityNames_[i] = stream.Read<std::string>(AbilityKey(i));
    if (level_ < 1)
        SerializerStream::Refuse("Level", "is missing or below 1");
    if (backpack_.size() != MyCharacterController::BackpackSlots)
        SerializerStream::Refuse("Backpack", "has the wrong number of slots");
    // Comes last, when every key of the record has been asked for.
    stream.RefuseUnknownMembers();
}

void SavedHero::Restore(MyCharacterViewModel& hero) const {
    hero.Identifier = identifier_;
    hero.Level = level_;
    hero.Health = health_;
    hero.Energy = energy_;
    // Copied into the objects the hero already holds, because the controller's subscriptions hang
    // on the weapon properties of that equipment; putting in new objects would cut them off.
    CopyProperties(*hero.CreatureProperties(), *stats_);
    CopyProperties(*hero.CreatureEquipment(), *equipment_);
    hero.GameResources()->Gold = gold_;
    // After the weapons, whose coming empties the slots that do not fit them.
    for (int slot = 1; slot <= MyCharacterViewModel::AbilitySlotCount; ++slot)
        if (const AbilityPtr ability = CreatureAbilityController::FindAbility(abilityNames_[slot - 1]))
            hero.AbilitySlot(slot) = ability;
    // After the level, whose assignment raises the experience to the level's start.
    hero.Experience = experience_;
    // Slot by slot, so that whoever shows the backpack never finds it short.
    for (std::size_t slot = 0; slot < backpack_.size(); ++slot)
        hero.Backpack.Set(slot, backpack_[slot]);
}

} // namespace zephyrant
