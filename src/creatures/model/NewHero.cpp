/*
 * Rebuilds the hero's record for a new game in place, without replacing the record itself. The
 * three steps work in turn: what play has added is stripped off, the base stats are written and
 * the computed ones brought up to date, and then the purse, backpack, gear and first ability are
 * set.
 */
#include "creatures/model/NewHero.h"

#include "abilities/model/CreatureAbilityController.h"
#include "creatures/model/MyCharacterController.h"
#include "items/model/AbstractItemController.h"
#include "kits/mvvm/FieldTable.h"

namespace zephyrant {

namespace {

// The cast gives null for an item of another kind, so such a catalogue entry leaves a gap and not
// a mistyped item.
template <class Kind>
std::shared_ptr<Kind> KitItem(std::string_view name) {
    return std::dynamic_pointer_cast<Kind>(AbstractItemController::Instance().CreateItem(name));
}

} // namespace

void NewHero::ForgetLastGame(MyCharacterViewModel& hero) {
    // Abilities first: their strategies may want to take off what they put on.
    for (int slot = 1; slot <= MyCharacterViewModel::AbilitySlotCount; ++slot)
        hero.AbilitySlot(slot) = nullptr;
    hero.PassiveAbilities.Clear();
    hero.HasDoubleJump = false;
    hero.IsAbilitiesEnabled = true;
    hero.AttackDescriptorOverride = nullptr;

    hero.StopHealthTickers();
    // The combo's modifier must stay: the controller writes each new combo into it, but puts it
    // into the list only once.
    hero.PropertiesModifiers.RemoveIf([&](const auto& modifier) { return modifier != hero.ComboModifier; });
    hero.ViewModifiers.Clear();
    hero.Combo = 0;
    // Copies a blank set over the old one, so subscriptions to the weapon properties stay
    // attached.
    CopyProperties(*hero.CreatureEquipment(), CreatureEquipmentViewModel());

    hero.LastTarget = nullptr;
    hero.LastAttacker = nullptr;
    hero.CreatureState = CreatureState::Alive;
    hero.AttackState = AttackState::Idle;
    hero.IsFacingRight = true;
}

void NewHero::SetBaseStats(MyCharacterViewModel& hero) {
    CreaturePropertiesViewModel stats;
    stats.Strength = 5;
    stats.Dexterity = 5;
    stats.Science = 5;
    stats.AttackRate = 1;
    stats.CriticalDamage = 1.5f;
    stats.Defence = 1;
    stats.MaxEnergy = 100;
    stats.MaxHealth = 20;
    stats.MovingSpeed = 1;
    stats.Healing = 0.3f;
    CopyProperties(*hero.CreatureProperties(), stats);
    hero.ComputeCreaturePropertiesComputed();
}

void NewHero::GiveStartingKit(MyCharacterViewModel& hero) {
    hero.GameResources()->Gold = 0;
    hero.BackpackLength = MyCharacterController::BackpackSlots;
    hero.Backpack.Clear();
    // An empty slot is a null entry, so the list gets its full ten here, and Set can then address
    // slots 0 to 9.
    for (int slot = 0; slot < hero.BackpackLength(); ++slot)
        hero.Backpack.Add(nullptr);

    CreatureEquipmentViewModel& equipment = *hero.CreatureEquipment();
    equipment.WeaponRight = KitItem<WeaponViewModel>("Pulse gun");
    hero.Backpack.Set(0, KitItem<HelmetViewModel>("Plastic Helm"));
    equipment.Boots = KitItem<BootsViewModel>("Plastic Boots");
    equipment.Armor = KitItem<ArmorViewModel>("Plastic Armor");
    equipment.Shoulders = KitItem<ShouldersViewModel>("Plastic Shoulders");

    const AbilityPtr firstAbility = CreatureAbilityController::FindAbility("PowerShot");
    firstAbility->IsPurchased = true;
    hero.Ability1 = firstAbility;
}

} // namespace zephyrant
