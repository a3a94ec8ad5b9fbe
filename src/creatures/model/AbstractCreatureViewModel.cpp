/*
 * Holds a creature's effective stats and keeps them in step with base stats, equipment and
 * modifiers. All of these feed one record that is rewritten in place and read through Stats().
 * Changes to the modifier list start health ticks and recompute the stats where needed, and a
 * death stops the ticks. After the base or equipment record is replaced,
 * ResetCreaturePropertiesComputed must run to watch the new one.
 */
#include "creatures/model/AbstractCreatureViewModel.h"

#include "creatures/model/EffectiveStats.h"
#include "kits/mvvm/FieldTable.h"
#include "kits/reactive/Timers.h"
#include "platform/base/Application.h"

namespace zephyrant {

namespace {

/// A critical chance below this never hits.
constexpr float LowestCriticalRoll = 0.01f;

int Scaled(int value, float factor) {
    return TruncateToInt(static_cast<float>(value) * factor);
}

// A change of the list that involves only AddPerSecond modifiers needs no new computation.
bool ChangesStats(const PropertiesModifierPtr& modifier) {
    return modifier->PropertiesModifierType != PropertiesModifierType::AddPerSecond;
}

} // namespace

AbstractCreatureViewModel::AbstractCreatureViewModel()
    : CreaturePropertiesComputed([this] {
          ComputeCreaturePropertiesComputed();
          return effectiveStats_;
      }),
      effectiveStats_(std::make_shared<CreaturePropertiesViewModel>()) {
    // The first computation waits for the constructor body, because effectiveStats_ is initialised
    // after the property whose function uses it.
    CreaturePropertiesComputed.Recompute();
    ResetCreaturePropertiesComputed();
    Keep(PropertiesModifiers.Subscribe(std::bind_front(&AbstractCreatureViewModel::OnModifiersChanged, this)));
    Keep(CreatureState.Subscribe([this](zephyrant::CreatureState state) {
        if (state == CreatureState::Dead) {
            // Land compares this count before and after a hit to notice a death even if the
            // creature is alive again by then.
            ++deathCount_;
            StopHealthTickers();
        }
    }));
}

ObservableProperty<AbilityPtr>& AbstractCreatureViewModel::AbilitySlot(int slot) {
    // Slot 0 wraps round to a huge index after the subtraction, so at() rejects it just like slot
    // 5.
    return *std::array{&Ability1, &Ability2, &Ability3, &Ability4}.at(static_cast<std::size_t>(slot) - 1);
}

Damage AbstractCreatureViewModel::CalculateTotalDamage(WeaponAttackType attackType,
                                                       const AttackDescriptorPtr& descriptor, bool disableCritical) {
    Damage hit{.Value = Stats().Damage(),
               .Source = Share(*this),
               .WeaponAttackType = attackType,
               .Knockback = attackType == WeaponAttackType::Melee ? 1.0f : 0.0f};
    // The roll starts at the lowest value rather than 0, so a chance of 0 cannot win.
    if (!disableCritical && GameRandom().Range(LowestCriticalRoll, 1.0f) <= Stats().CriticalChance()) {
        hit.Value = Scaled(hit.Value, Stats().CriticalDamage());
        hit.IsCritical = true;
    }
    if (descriptor) {
        // Applied after the critical, with each step truncated: 15 damage at a critical factor of
        // 1.5 becomes 22, and a DamageBuff of 1.25 makes that 27, not the 28 of a single
        // multiplication.
        hit.Value = Scaled(hit.Value, descriptor->DamageBuff);
        hit.IgnoreDefence = descriptor->IgnoreDefence;
        hit.PropertiesModifier = descriptor->PropertiesModifier;
        hit.KillMargin = descriptor->KillMargin;
        // Replaces the melee default of 1 set above.
        hit.Knockback = descriptor->Knockback;
    }
    return hit;
}

void AbstractCreatureViewModel::AddTimedModifier(const PropertiesModifierPtr& modifier) {
    PropertiesModifiers.Add(modifier);
    // Without a duration the modifier stays until something else removes it, as AddDamage does for
    // the OnDamage kind.
    if (modifier->Duration <= 0)
        return;
    // The weak pointer keeps a pending timer from prolonging the creature's life; if the creature
    // is gone, nothing is left to remove.
    Timers::After(modifier->Duration, [carrier = std::weak_ptr(Share(*this)), modifier] {
        if (const auto creature = carrier.lock())
            creature->PropertiesModifiers.Remove(modifier);
    }).Detach();
}

void AbstractCreatureViewModel::ComputeCreaturePropertiesComputed() {
    ComputeEffectiveStats(*this, *effectiveStats_);
}

void AbstractCreatureViewModel::ResetCreaturePropertiesComputed() {
    // Drops the inputs of the replaced records first, so that changes to those no longer reach
    // this creature.
    CreaturePropertiesComputed.ForgetInputs();
    CreaturePropertiesComputed.DependOn(CreatureProperties);
    if (const auto& base = CreatureProperties())
        ForEachField<CreaturePropertiesViewModel>([&](std::string_view name, auto stat) {
            // These two are not watched, so changing either in the base record takes an explicit
            // ComputeCreaturePropertiesComputed.
            if (name != "Healing" && name != "Luck")
                CreaturePropertiesComputed.DependOn(*base.*stat);
        });
    CreaturePropertiesComputed.DependOn(CreatureEquipment);
    if (const auto& equipment = CreatureEquipment())
        ForEachField<CreatureEquipmentViewModel>(
            [&](std::string_view, auto slot) { CreaturePropertiesComputed.DependOn(*equipment.*slot); });
    ComputeCreaturePropertiesComputed();
}

void AbstractCreatureViewModel::OnModifiersChanged(const ListChange<PropertiesModifierPtr>& change) {
    // Only additions matter here: a removed modifier's ticks run on until their count is used up
    // or the creature dies.
    for (const PropertiesModifierPtr& modifier : change.Added)
        if (modifier->IsHealthTicker())
            StartHealthTicker(*modifier);
    if (std::ranges::any_of(change.Added, ChangesStats) || std::ranges::any_of(change.Removed, ChangesStats))
        ComputeCreaturePropertiesComputed();
}

void AbstractCreatureViewModel::StartHealthTicker(const PropertiesModifier& modifier) {
    // The entry is made before its timer because the callback needs the iterator to erase itself;
    // list iterators stay valid while other tickers come and go.
    const auto ticker = healthTickers_.emplace(healthTickers_.end());
    const int amount = TruncateToInt(modifier.Value);
    // One tick at once, and one at each whole second before the duration is over.
    int ticksLeft = std::max(1, TruncateToInt(std::ceil(modifier.Duration)));
    *ticker = Timers::Every(1, 0, [this, ticker, amount, ticksLeft]() mutable {
        // Erased before the last tick is applied: that tick may kill the creature, which clears
        // the list and would leave this iterator dangling. A Duration of 2.5 counts three ticks,
        // and 0 counts one.
        if (--ticksLeft == 0)
            healthTickers_.erase(ticker);
        AddHealth.Execute(amount);
    });
}

void AbstractCreatureViewModel::Write(SerializerStream& stream) const {
    ViewModel::Write(stream);
    WriteProperties(*this, stream);
}

void AbstractCreatureViewModel::Read(const SerializerStream& stream) {
    ViewModel::Read(stream);
    ReadProperties(*this, stream);
    // The effective stats are transient, so they are computed afresh from what was read, and the
    // records now in place are watched.
    ResetCreaturePropertiesComputed();
}

} // namespace zephyrant
