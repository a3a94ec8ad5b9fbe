#pragma once

#include "creatures/model/MyCharacterViewModel.h"

namespace zephyrant {

/// The hero's save record. It is read whole before any of it reaches the hero, so a damaged one changes nothing.
class SavedHero {
public:
    static void Write(const MyCharacterViewModel& hero, SerializerStream& stream);

    /// Throws SerializationError.
    explicit SavedHero(const SerializerStream& stream);

    void Restore(MyCharacterViewModel& hero) const;

private:
    std::string identifier_;
    int level_;
    int health_;
    int energy_;
    std::shared_ptr<CreaturePropertiesViewModel> stats_;
    std::shared_ptr<CreatureEquipmentViewModel> equipment_;
    int gold_;
    std::array<std::string, MyCharacterViewModel::AbilitySlotCount> abilityNames_;
    int experience_;
    std::vector<ItemPtr> backpack_;
};

} // namespace zephyrant
