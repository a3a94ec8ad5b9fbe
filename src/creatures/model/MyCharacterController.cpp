/*
 * Applies the hero's rules to its record. Initialize wires the commands to their handlers, puts
 * the hero into the state of a new game and then subscribes to level, weapons, attack state and
 * combo, so that later changes flow on by themselves: gained experience executes AddLevel,
 * AddLevel assigns Level, and that assignment moves the experience bounds. The state lives in the
 * record, and the hero keeps the subscriptions that refer to it.
 */
#include "creatures/model/MyCharacterController.h"

#include "core/model/GameEvents.h"
#include "core/model/ScriptLocalization.h"
#include "creatures/model/NewHero.h"
#include "kits/mvvm/EventBus.h"
#include "kits/reactive/Timers.h"
#include "platform/base/Application.h"
#include "platform/base/Saturating.h"
#include "platform/online/Analytics.h"

#include <optional>

namespace zephyrant {

namespace {

using Hero = MyCharacterViewModel;

constexpr int AttributesPerLevel = 5;
constexpr int EnergyPerTick = 5;
constexpr double EnergyTickSeconds = 0.25;
constexpr float AttackRatePerCombo = 0.05f;

/// Where the level began. The curve is 77 at the first level, but a new hero starts it with none, and so the
/// experience bar of a loaded hero must too.
int LevelStart(int level) {
    return level > 1 ? MyCharacterController::GetExperienceToLevel(level) : 0;
}

// Recomputes both bounds, whoever sets the level. The experience is raised if need be but not
// lowered: a hero set to level 3 with 0 points gets 1162, the start of that level, while one with
// 1200 keeps them.
void OnLevelAssigned(Hero& hero, int level) {
    hero.ExperienceToNextLevel = MyCharacterController::GetExperienceToLevel(SaturatingAdd(level, 1));
    hero.ExperienceToPreviousLevel = LevelStart(level);
    if (hero.Experience() < hero.ExperienceToPreviousLevel())
        hero.Experience = hero.ExperienceToPreviousLevel();
}

// One gain may cross several levels. From level 1 with none, 1200 points pass 348 and then 1162,
// and the loop stops at level 3, where the next bound is 2892. It relies on AddLevel assigning
// Level, whose subscriber moves ExperienceToNextLevel on.
void AddExperience(Hero& hero, int points) {
    hero.Experience = SaturatingAdd(hero.Experience(), points);
    // Where the curve has saturated there is no next level.
    while (hero.Experience() >= hero.ExperienceToNextLevel() &&
           hero.ExperienceToNextLevel() < std::numeric_limits<int>::max())
        hero.AddLevel.Execute();
}

/// The last step may overshoot the maximum.
void RegainEnergy(Hero& hero) {
    if (hero.Energy() < hero.Stats().MaxEnergy())
        hero.Energy = SaturatingAdd(hero.Energy(), EnergyPerTick);
}

// LastAttack stays with the hero when the button is let go, so releasing and pressing again does
// not shorten the wait here. Nothing is due while the time scale is 0.
void AttackWhenDue(Hero& hero) {
    const auto now = GameClock().WallTime();
    const std::chrono::duration<double> elapsed = now - hero.LastAttack;
    if (GameClock().TimeScale() > 0 && HasReached(elapsed.count(), hero.AttackDuration())) {
        hero.LastAttack = now;
        hero.Attack.Execute();
    }
}

// The shared handle outlives each call: a second assignment of Attack finds the loop running and
// starts no other, and any other state ends it.
Subscription AttackWhileHeld(Hero& hero) {
    return hero.AttackState.Subscribe([&hero, loop = std::make_shared<Subscription>()](AttackState state) {
        if (state != AttackState::Attack)
            loop->Dispose();
        else if (!*loop)
            *loop = Timers::EveryFrame().Subscribe([&hero] { AttackWhenDue(hero); });
    });
}

void OnComboAssigned(Hero& hero, int combo) {
    // Value is a plain field whose change notifies nobody, so the stats are recomputed by hand. A
    // combo of 3 gives 0.15.
    hero.ComboModifier->Value = static_cast<float>(combo) * AttackRatePerCombo;
    hero.ComputeCreaturePropertiesComputed();
    if (combo >= 1 && combo <= Hero::MaxCombo)
        hero.ShowNotification.Execute(fmt::format("{} x{}", ScriptLocalization::Get("Other/Combo"), combo));
}

/// The first empty slot; failing that, for a quest item, the first that holds anything else.
std::optional<std::size_t> SlotFor(const Hero& hero, const AbstractItemViewModel& item) {
    auto slot = std::ranges::find(hero.Backpack, nullptr);
    // No slot is empty once the first test holds, so the predicate may dereference each entry. A
    // backpack full of quest items still yields no slot.
    if (slot == hero.Backpack.end() && item.ItemType() == ItemType::Quest)
        slot = std::ranges::find_if(hero.Backpack,
                                    [](const ItemPtr& held) { return held->ItemType() != ItemType::Quest; });
    if (slot == hero.Backpack.end())
        return std::nullopt;
    return slot - hero.Backpack.begin();
}

void PickupItem(Hero& hero, const ItemPtr& item) {
    if (!item)
        return;
    std::string notice = "+" + item->ToString();
    if (const auto stack = std::dynamic_pointer_cast<GameResourceViewModel>(item)) {
        hero.PickupResource.Execute(stack);
    } else if (const auto slot = SlotFor(hero, *item)) {
        // The displaced item is held here until the new one is in its slot; only then is it thrown
        // out.
        const ItemPtr displaced = hero.Backpack[*slot];
        hero.Backpack.Set(*slot, item);
        Service<EventBus>().Publish(ItemPickupedEvent{.Name = item->Name(), .Count = 1});
        if (displaced)
            hero.ThrowItem.Execute(displaced);
    } else {
        hero.ThrowItem.Execute(item);
        notice = ScriptLocalization::Get("Other/Inventory is full");
    }
    hero.ShowNotification.Execute(notice);
}

void PickupResource(Hero& hero, const std::shared_ptr<GameResourceViewModel>& stack) {
    // Other kinds of resource change nothing. A negative count lowers the purse.
    if (stack && stack->GameResourceType() == GameResourceType::Gold)
        hero.GameResources()->Gold = SaturatingAdd(hero.Gold(), stack->Count());
}

} // namespace

void MyCharacterController::Initialize(ViewModel& record) {
    ControllerOf::Initialize(record);
    auto& hero = static_cast<Hero&>(record);
    hero.AddExperience.SetHandler([&](const auto& command) { AddExperience(hero, command.Argument); });
    hero.AddLevel.SetHandler([&](const auto&) { AddLevel(hero); });
    hero.PickupItem.SetHandler([&](const auto& command) { PickupItem(hero, command.Argument); });
    hero.PickupResource.SetHandler([&](const auto& command) { PickupResource(hero, command.Argument); });

    // Comes before the subscriptions below, so that building the first hero sets off none of them.
    ResetCharacter(hero);
    ResetAbilities(hero);

    for (const auto* hand : {&hero.CreatureEquipment()->WeaponLeft, &hero.CreatureEquipment()->WeaponRight})
        hero.Keep(hand->Subscribe([&](const WeaponPtr&) { ResetAbilities(hero); }));
    hero.Keep(hero.Level.Subscribe([&](int level) { OnLevelAssigned(hero, level); }));
    hero.Keep(Timers::Every(EnergyTickSeconds, 0, [&] { RegainEnergy(hero); }));
    hero.Keep(AttackWhileHeld(hero));
    hero.PropertiesModifiers.Add(hero.ComboModifier);
    hero.Keep(hero.Combo.Subscribe([&](int combo) { OnComboAssigned(hero, combo); }));
}

void MyCharacterController::ResetCharacter(Hero& hero) {
    NewHero::ForgetLastGame(hero);
    hero.Level = 1;
    // Set by hand, since on the first call, from Initialize, this controller has not yet
    // subscribed to Level. The bounds are 348 and 0.
    hero.ExperienceToNextLevel = GetExperienceToLevel(2);
    hero.ExperienceToPreviousLevel = LevelStart(1);
    hero.Experience = 0;
    NewHero::SetBaseStats(hero);
    NewHero::GiveStartingKit(hero);
    Refill(hero);
}

void MyCharacterController::ResetAbilities(Hero& hero) {
    for (int number = 1; number <= Hero::AbilitySlotCount; ++number) {
        auto& slot = hero.AbilitySlot(number);
        if (slot() && !slot()->IsAbilitySelectable(hero.GetWeaponAnimationType()))
            slot = nullptr;
    }
}

// A fourth-degree curve, rounded: 77, 348, 1162 and 2892 for levels 1 to 4.
int MyCharacterController::GetExperienceToLevel(int level) {
    const double x = level;
    return RoundToInt(5.92679 * (x * x * x * x) + 2.65451 * (x * x * x) + 107.548 * (x * x) - 158.925 * x + 119.52);
}

void MyCharacterController::AddDamage(AbstractCreatureViewModel& target, const Damage& hit) {
    AbstractCreatureController::AddDamage(target, hit);
    Service<EventBus>().Publish(CharacterDamagedEvent{});
}

void MyCharacterController::Heal(AbstractCreatureViewModel& creature) {
    // The cost takes 100 energy down to 25, and the next heal is refused until ten ticks, or 2.5
    // seconds, have brought back 50.
    if (creature.Energy() < HealEnergyCost)
        return RefuseForEnergy(creature);
    AbstractCreatureController::Heal(creature);
    creature.Energy = creature.Energy() - HealEnergyCost;
}

void MyCharacterController::AddLevel(Hero& hero) {
    hero.Level = SaturatingAdd(hero.Level(), 1);
    CreaturePropertiesViewModel& base = *hero.CreatureProperties();
    for (auto* attribute : {&base.Strength, &base.Dexterity, &base.Science})
        *attribute = SaturatingAdd((*attribute)(), AttributesPerLevel);
    // After the attributes have grown, so that it works from the new values.
    Refill(hero);
    Analytics::Instance().CustomEvent("LevelUp", {{"Level", hero.Level()}});
}

} // namespace zephyrant
