/*
 * Turns a creature's commands into changes of its health, energy and state. Initialize installs
 * the handlers, then builds the creature's records, stats and starting values. A hit enters
 * through AddDamage, which works out the loss, rolls for a block or parry and passes a landed hit
 * to Land. The loss then goes through the AddHealth command, where death and the reward for a kill
 * are settled.
 */
#include "creatures/model/AbstractCreatureController.h"

#include "core/model/ScriptLocalization.h"
#include "creatures/model/EnemyViewModel.h"
#include "creatures/model/MyCharacterViewModel.h"
#include "kits/mvvm/Container.h"
#include "platform/base/Application.h"
#include "platform/base/Saturating.h"

namespace zephyrant {

namespace {

using Creature = AbstractCreatureViewModel;

constexpr std::array BossVictoryMessages = {"Other/Glorious victory!", "Other/Burn in hell!"};

MyCharacterViewModel* AsHero(Creature* creature) {
    return dynamic_cast<MyCharacterViewModel*>(creature);
}

void RewardKill(const EnemyViewModel& enemy) {
    auto& hero = MyCharacterViewModel::Instance();
    if (enemy.IsBoss()) {
        const int choice = GameRandom().Range(0, static_cast<int>(BossVictoryMessages.size()));
        hero.ShowNotification.Execute(ScriptLocalization::Get(BossVictoryMessages[choice]));
    }
    // Experience grows by a tenth with each level: level 0 gives 10, and level 10 gives 26,
    // rounded from 25.9.
    hero.AddExperience.Execute(RoundToInt(std::pow(1.1f, static_cast<float>(enemy.Level())) * 10));
}

void AddHealth(Creature& creature, int delta) {
    // The sum saturates, so a huge heal ends at the effective maximum instead of wrapping round to
    // a negative value and killing the creature.
    creature.Health = std::min(SaturatingAdd(creature.Health(), delta), creature.Stats().MaxHealth());
    if (creature.Health() > 0)
        return;
    creature.Health = 0;
    creature.AttackState = AttackState::Idle;
    // Health and attack are settled before the state changes, so whoever reacts to the death finds
    // 0 health and an idle creature. The reward comes last.
    creature.CreatureState = CreatureState::Dead;
    if (const auto* enemy = dynamic_cast<const EnemyViewModel*>(&creature))
        RewardKill(*enemy);
}

void AddEnergy(Creature& creature, int delta) {
    const int energy = SaturatingAdd(creature.Energy(), delta);
    // Keeps energy between 0 and the effective maximum; unlike health, reaching 0 has no further
    // effect.
    creature.Energy = energy <= 0 ? 0 : std::min(energy, creature.Stats().MaxEnergy());
}

/// Never positive.
int HealthChange(const Creature& target, const Damage& hit) {
    const auto health = static_cast<float>(target.Health());
    const auto baseMaxHealth = static_cast<float>(target.CreatureProperties()->MaxHealth());
    // The finishing blow compares health with the base maximum, not the effective one. With 30
    // health of a base 200 the share is 0.15, so a KillMargin of 0.2 takes all 30. A base of 0 is
    // left out because it cannot be divided by.
    if (hit.KillMargin > 0 && baseMaxHealth != 0 && health / baseMaxHealth <= hit.KillMargin)
        return TruncateToInt(-static_cast<double>(target.Health()));
    // Each point of defence takes off half a percent, less the share that the hit ignores. Defence
    // 50 gives a factor of 0.75, so a hit of 40 costs 30 health.
    const float factor = static_cast<float>(target.Stats().Defence()) * (1 - hit.IgnoreDefence) / -100 * 0.5f + 1;
    // Above 200 defence the factor turns negative and the hit would heal; the upper limit of 0
    // prevents that.
    return std::min(0, TruncateToInt(-static_cast<float>(hit.Value) * factor));
}

bool Succeeds(float chance) {
    // Without the first test, a roll of exactly 0 would let a chance of 0 succeed.
    return chance > 0 && GameRandom().Value() <= chance;
}

bool BlocksOrParries(Creature& target) {
    // The parry is rolled only when the block was impossible or failed, so one hit never sets off
    // both.
    if (target.CanBlock() && Succeeds(target.Stats().BlockChance()))
        target.Block.Execute();
    else if (Succeeds(target.Stats().ParryChance()))
        target.Parry.Execute();
    else
        return false;
    return true;
}

void StealLife(Creature& source, int healthChange) {
    // The change is zero or negative, hence the sign: a change of -30 with a LifeSteal of 0.1
    // heals 3. It is the hit's computed loss, even where the target had less health left.
    const int heal = RoundToInt(-(static_cast<float>(healthChange) * source.Stats().LifeSteal()));
    if (heal >= 1)
        source.AddHealth.Execute(heal);
}

void CountCombo(Creature* source, Creature& target) {
    // The cast gives null for a missing source as well as for one that is not the hero, so a hit
    // without a source needs no test of its own.
    if (auto* hero = AsHero(source); hero && hero->Combo() < MyCharacterViewModel::MaxCombo)
        hero->Combo = hero->Combo() + 1;
    if (auto* hero = AsHero(&target); hero && hero->Combo() > 0)
        hero->Combo = hero->Combo() - 1;
}

void Land(Creature& target, const Damage& hit, const CreaturePtr& source, int healthChange) {
    // Read before the damage, because the AddHealth below may kill the creature and raise the
    // count.
    const auto deathsBefore = target.DeathCount();
    // Set before the health changes, so that whatever runs on a death already finds the killer
    // here.
    target.LastAttacker = source;
    target.AddHealth.Execute(healthChange);

    const bool isMelee = hit.WeaponAttackType == WeaponAttackType::Melee;
    // A melee hit always pushes with at least 1, even if its descriptor asks for less; other hits
    // push only when they carry a knockback of their own.
    if (const float knockback = isMelee ? std::max(1.0f, hit.Knockback) : hit.Knockback; knockback > 0)
        target.Knockback.Execute(knockback);

    // A killed enemy is alive again by now, ready for its next spawn, and must not bleed to death in its pool.
    if (const auto& modifier = hit.PropertiesModifier; modifier && target.CreatureState() == CreatureState::Alive)
        if (target.DeathCount() == deathsBefore || !modifier->IsHealthTicker())
            target.AddTimedModifier(modifier);

    CountCombo(source.get(), target);
}

} // namespace

void AbstractCreatureController::Initialize(ViewModel& record) {
    ControllerOf::Initialize(record);
    auto& creature = static_cast<Creature&>(record);
    InstallHandlers(creature);
    creature.CreatureProperties = Service<Container>().Create<CreaturePropertiesViewModel>();
    creature.CreatureEquipment = Service<Container>().Create<CreatureEquipmentViewModel>();
    creature.CreatureProperties()->MovingSpeed = 1;
    // Must follow the new records and precede Refill: it watches them and computes the maxima that
    // Refill reads.
    creature.ResetCreaturePropertiesComputed();
    Refill(creature);
    creature.CreatureState = CreatureState::Alive;
    creature.AttackState = AttackState::Idle;
    creature.IsAbilitiesEnabled = true;
}

void AbstractCreatureController::InstallHandlers(Creature& creature) {
    creature.AddHealth.SetHandler([&](const auto& command) { AddHealth(creature, command.Argument); });
    creature.AddEnergy.SetHandler([&](const auto& command) { AddEnergy(creature, command.Argument); });
    // AddDamage and Heal are virtual, so a derived controller changes these rules by overriding
    // them and keeps the handlers.
    creature.AddDamage.SetHandler([&](const auto& command) { AddDamage(creature, command.Argument); });
    creature.StartAttack.SetHandler([&](const auto&) { creature.AttackState = AttackState::Attack; });
    creature.StopAttack.SetHandler([&](const auto&) { creature.AttackState = AttackState::Idle; });
    creature.ExecuteAbility.SetHandler([&](const auto& command) { ExecuteAbility(creature, command.Argument); });
    creature.Heal.SetHandler([&](const auto&) { Heal(creature); });
    // Switching immortality off makes the creature Alive whatever its state was before.
    creature.SetImmortal.SetHandler([&](const auto& command) {
        creature.CreatureState = command.Argument ? CreatureState::Immortal : CreatureState::Alive;
    });
}

void AbstractCreatureController::AddDamage(Creature& target, const Damage& hit) {
    // Dying, dead and immortal creatures ignore the hit entirely: no block, no combo, no removal
    // of modifiers.
    if (target.CreatureState() != CreatureState::Alive)
        return;
    const int healthChange = HealthChange(target, hit);
    const bool lands = !BlocksOrParries(target);
    const CreaturePtr source = hit.Source.lock();
    if (source) {
        // A blocked or parried hit still marks its target; only life steal and the landing depend
        // on getting through.
        source->LastTarget = Share(target);
        if (lands)
            StealLife(*source, healthChange);
    }
    if (lands)
        Land(target, hit, source, healthChange);
    // Done last, so these modifiers still count in the stats for this hit. A blocked or parried
    // hit removes them too.
    target.PropertiesModifiers.RemoveIf([](const PropertiesModifierPtr& modifier) {
        return modifier->DeletionType == PropertiesModifierDeletionType::OnDamage;
    });
}

void AbstractCreatureController::Heal(Creature& creature) {
    const auto maxHealth = static_cast<float>(creature.Stats().MaxHealth());
    // Healing is a share of the effective maximum, truncated: 0.25 of 150 gives 37. The command's
    // handler caps the result.
    creature.AddHealth.Execute(TruncateToInt(maxHealth * creature.Stats().Healing()));
}

void AbstractCreatureController::Refill(Creature& creature) {
    creature.Health = creature.Stats().MaxHealth();
    creature.Energy = creature.Stats().MaxEnergy();
}

void AbstractCreatureController::RefuseForEnergy(Creature& creature) {
    if (auto* hero = AsHero(&creature))
        hero->ShowNotification.Execute(ScriptLocalization::Get("Other/Not enough energy"));
}

void AbstractCreatureController::ExecuteAbility(Creature& creature, int slot) {
    // The slot is checked here because AbilitySlot throws for a number outside 1 to 4.
    if (!creature.IsAbilitiesEnabled() || slot < 1 || slot > Creature::AbilitySlotCount)
        return;
    const AbilityPtr ability = creature.AbilitySlot(slot)();
    if (!ability || !ability->IsEnabled())
        return;
    // Energy equal to the cost is enough and leaves 0.
    if (creature.Energy() < ability->Descriptor().EnergyCost)
        return RefuseForEnergy(creature);
    creature.Energy = creature.Energy() - ability->Descriptor().EnergyCost;
    // Disabled before it runs, so a repeated command during the execution is turned away above and
    // costs nothing.
    ability->IsEnabled = false;
    ability->Execute.Execute(Share(creature));
}

} // namespace zephyrant
