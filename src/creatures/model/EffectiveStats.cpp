/*
 * Computes a creature's effective stats in a local sum: base values first, then item bonuses, then
 * modifiers. Publish adds what the attributes give and writes the result out. Observers of the
 * effective record therefore never see a half-finished sum, and the creature's base stats stay
 * untouched.
 */
#include "creatures/model/EffectiveStats.h"

#include "creatures/model/AbstractCreatureViewModel.h"
#include "kits/mvvm/FieldTable.h"
#include "platform/base/Saturating.h"

namespace zephyrant {

namespace {

using Stats = CreaturePropertiesViewModel;

// With 20 Dexterity, AttackRate gains 0.1 and CriticalChance 0.02; with 20 Strength,
// CriticalDamage gains 0.1.
constexpr float AttackRatePerDexterity = 0.005f;
constexpr float CriticalChancePerDexterity = 0.001f;
constexpr float CriticalDamagePerStrength = 0.005f;

// The float stats a modifier can name. Defence, an int, is handled apart in ApplyModifier; a name
// found in neither place changes nothing.
constexpr std::pair<std::string_view, ObservableProperty<float> Stats::*> ModifiableFractions[] = {
    {"MovingSpeed", &Stats::MovingSpeed},
    {"ParryChance", &Stats::ParryChance},
    {"BlockChance", &Stats::BlockChance},
    {"Healing", &Stats::Healing},
    {"Luck", &Stats::Luck},
    {"AttackRate", &Stats::AttackRate}};

void Increase(ObservableProperty<float>& stat, float amount) {
    stat = stat() + amount;
}

// Saturates, so that huge bonuses stop at the limit of int instead of overflowing.
void Increase(ObservableProperty<int>& stat, int amount) {
    stat = SaturatingAdd(stat(), amount);
}

// Visits the stats by name and picks the Increase overload by field type. Healing and Luck come
// from the base stats and modifiers only.
void AddItemBonus(Stats& sum, const Stats& bonus) {
    ForEachField<Stats>([&](std::string_view name, auto stat) {
        if (name != "Healing" && name != "Luck")
            Increase(sum.*stat, (bonus.*stat)());
    });
}

void AddEquipment(Stats& sum, const CreatureEquipmentViewModel& equipment) {
    // Both hands have to hold a two-hand weapon before the right one is skipped, so two one-hand
    // weapons both count.
    const bool isTwoHanded = IsWeaponOfType(equipment.WeaponLeft(), WeaponType::TwoHand) &&
                             IsWeaponOfType(equipment.WeaponRight(), WeaponType::TwoHand);
    ForEachField<CreatureEquipmentViewModel>([&](std::string_view name, auto slot) {
        const auto& item = (equipment.*slot)();
        if (item && item->CreatureProperties() && !(isTwoHanded && name == "WeaponRight"))
            AddItemBonus(sum, *item->CreatureProperties());
    });
}

// Changes the sum in place, so list order matters: on 10, adding 5 and then multiplying by 2 gives
// 30, the reverse 25.
void ApplyModifier(Stats& sum, const PropertiesModifier& modifier) {
    // AddPerSecond modifiers have no part in the stats computed here.
    if (modifier.PropertiesModifierType == PropertiesModifierType::AddPerSecond)
        return;
    const bool multiplies = modifier.PropertiesModifierType == PropertiesModifierType::Multiply;
    const auto modified = [&](float value) { return multiplies ? value * modifier.Value : value + modifier.Value; };
    // The fraction is dropped: 15 Defence times 1.5 is 22.5 and becomes 22.
    if (modifier.Name == "Defence")
        sum.Defence = TruncateToInt(modified(static_cast<float>(sum.Defence())));
    for (const auto& [name, stat] : ModifiableFractions)
        if (modifier.Name == name)
            sum.*stat = modified((sum.*stat)());
}

/// Adds the attributes' bonuses on the way. Subscribers hear of the stats in this order.
void Publish(const Stats& sum, Stats& effective) {
    const auto dexterity = static_cast<float>(sum.Dexterity());
    const auto strength = static_cast<float>(sum.Strength());
    effective.AttackRate = dexterity * AttackRatePerDexterity + sum.AttackRate();
    // Held to 1: a base of 0.7 with 0.5 from items gives 1, not 1.2.
    effective.ParryChance = std::min(1.0f, sum.ParryChance());
    effective.BlockChance = sum.BlockChance();
    effective.CriticalChance = dexterity * CriticalChancePerDexterity + sum.CriticalChance();
    effective.CriticalDamage = strength * CriticalDamagePerStrength + sum.CriticalDamage();
    effective.Damage = sum.Damage();
    effective.Defence = sum.Defence();
    effective.LifeSteal = sum.LifeSteal();
    // One point of Science is one point of energy, and one of Strength one of health. Both are
    // added after the modifiers have run.
    effective.MaxEnergy = SaturatingAdd(sum.MaxEnergy(), sum.Science());
    effective.MaxHealth = SaturatingAdd(sum.MaxHealth(), sum.Strength());
    effective.MovingSpeed = sum.MovingSpeed();
    effective.Strength = sum.Strength();
    effective.Dexterity = sum.Dexterity();
    effective.Science = sum.Science();
    effective.Healing = sum.Healing();
    effective.Luck = sum.Luck();
}

} // namespace

void ComputeEffectiveStats(const AbstractCreatureViewModel& creature, CreaturePropertiesViewModel& effective) {
    Stats sum;
    if (creature.CreatureProperties())
        CopyProperties(sum, *creature.CreatureProperties());
    if (creature.CreatureEquipment())
        AddEquipment(sum, *creature.CreatureEquipment());
    // Each pointer is dereferenced unchecked, so the list must hold no null.
    for (const PropertiesModifierPtr& modifier : creature.PropertiesModifiers)
        ApplyModifier(sum, *modifier);
    Publish(sum, effective);
}

} // namespace zephyrant
