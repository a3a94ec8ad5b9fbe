/*
 * Builds an item's random bonus as a fresh stats record, drawing each stat separately between two
 * bounds of the item's entry. The type of the bounds picks the overload: fractions are rounded to
 * hundredths, whole numbers are used as drawn.
 */
#include "creatures/model/CreaturePropertiesController.h"

#include "items/model/ItemDescriptor.h"
#include "kits/mvvm/Container.h"
#include "platform/base/Application.h"
#include "platform/base/Math.h"

namespace zephyrant {

namespace {

/// To whole per cents.
float Roll(float min, float max) {
    // A draw of 0.1234 becomes 12.34, rounds to 12 and is returned as 0.12.
    return static_cast<float>(RoundToInt(GameRandom().Range(min, max) * 100)) / 100;
}

int Roll(int min, int max) {
    return GameRandom().Range(min, max);
}

} // namespace

// Healing and Luck are not rolled and keep the values the container created them with; the summing
// of equipment leaves both out.
std::shared_ptr<CreaturePropertiesViewModel>
CreaturePropertiesController::CreateCreatureProperties(const ItemDescriptor& entry) {
    auto bonus = Service<Container>().Create<CreaturePropertiesViewModel>();
    bonus->BlockChance = Roll(entry.MinBlockChance, entry.MaxBlockChance);
    bonus->CriticalChance = Roll(entry.MinCriticalChance, entry.MaxCriticalChance);
    bonus->CriticalDamage = Roll(entry.MinCriticalDamage, entry.MaxCriticalDamage);
    bonus->ParryChance = Roll(entry.MinParryChance, entry.MaxParryChance);
    bonus->AttackRate = Roll(entry.MinAttackRate, entry.MaxAttackRate);
    bonus->LifeSteal = Roll(entry.MinLifeSteal, entry.MaxLifeSteal);
    bonus->MovingSpeed = Roll(entry.MinMovingSpeed, entry.MaxMovingSpeed);
    bonus->Damage = Roll(entry.MinDamage, entry.MaxDamage);
    bonus->Defence = Roll(entry.MinDefence, entry.MaxDefence);
    bonus->Dexterity = Roll(entry.MinDexterity, entry.MaxDexterity);
    bonus->Science = Roll(entry.MinScience, entry.MaxScience);
    bonus->Strength = Roll(entry.MinStrength, entry.MaxStrength);
    // For energy and health, the entry's Max field is the upper bound of the roll, not the stat
    // itself.
    bonus->MaxEnergy = Roll(entry.MinEnergy, entry.MaxEnergy);
    bonus->MaxHealth = Roll(entry.MinHealth, entry.MaxHealth);
    return bonus;
}

} // namespace zephyrant
