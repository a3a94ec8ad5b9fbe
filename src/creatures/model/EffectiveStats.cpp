#include "creatures/model/EffectiveStats.h"

#include "creatures/model/AbstractCreatureViewModel.h"
#include "kits/mvvm/FieldTable.h"
#include "platform/base/Saturating.h"

namespace zephyrant {

namespace {

using Stats = CreaturePropertiesViewModel;

constexpr float AttackRatePerDexterity = 0.005f;
constexpr float CriticalChancePerDexterity = 0.001f;
constexpr float CriticalDamagePerStrength = 0.005f;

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

void Increase(ObservableProperty<int>& stat, int amount) {
    stat = SaturatingAdd(stat(), amount);
}

void AddItemBonus(Stats& sum, const Stats& bonus) {
    ForEachField<Stats>([&](std::string_view name, auto stat) {
        if (name != "Healing" && name != "Luck")
            Increase(sum.*stat, (bonus.*stat)());
    });
}

void AddEquipment(Stats& sum, const CreatureEquipmentViewModel& equipment) {
    const bool isTwoHanded = IsWeaponOfType(equipment.WeaponLeft(), WeaponType::TwoHand) &&
                             IsWeaponOfType(equipment.WeaponRight(), WeaponType::TwoHand);
    ForEachField<CreatureEquipmentViewModel>([&](std::string_view name, auto slot) {
        const auto& item = (equipment.*slot)();
        if (item && item->CreatureProperties() && !(isTwoHanded && name == "WeaponRight"))
            AddItemBonus(sum, *item->CreatureProperties());
    });
}

void ApplyModifier(Stats& sum, const PropertiesModifier& modifier) {
    if (modifier.PropertiesModifierType == PropertiesModifierType::AddPerSecond)
        return;
    const bool multiplies = modifier.PropertiesModifierType == PropertiesModifierType::Multiply;
    const auto modified = [&](float value) { return multiplies ? value * modifier.Value : value + modifier.Value; };
    if (modifier.Name == "Defence")
        sum.Defence = TruncateToInt(modified(static_cast<float>(sum.Defence())));
    for (const auto& [name, stat] : ModifiableFractions)
        if (modifier.Name == name)
            sum.*stat = modified((sum.*stat)());
}

void AddAttributeBonuses(Stats& sum) {
    Increase(sum.AttackRate, static_cast<float>(sum.Dexterity()) * AttackRatePerDexterity);
    Increase(sum.CriticalChance, static_cast<float>(sum.Dexterity()) * CriticalChancePerDexterity);
    Increase(sum.CriticalDamage, static_cast<float>(sum.Strength()) * CriticalDamagePerStrength);
    Increase(sum.MaxHealth, sum.Strength());
    Increase(sum.MaxEnergy, sum.Science());
}

} // namespace

void ComputeEffectiveStats(const AbstractCreatureViewModel& creature, CreaturePropertiesViewModel& effective) {
    Stats sum;
    if (creature.CreatureProperties())
        CopyProperties(sum, *creature.CreatureProperties());
    if (creature.CreatureEquipment())
        AddEquipment(sum, *creature.CreatureEquipment());
    for (const PropertiesModifierPtr& modifier : creature.PropertiesModifiers)
        ApplyModifier(sum, *modifier);
    AddAttributeBonuses(sum);
    sum.ParryChance = std::min(1.0f, sum.ParryChance());
    CopyProperties(effective, sum);
}

} // namespace zephyrant
