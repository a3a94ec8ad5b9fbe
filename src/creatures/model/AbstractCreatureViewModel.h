#pragma once

#include "abilities/model/CreatureAbilityViewModel.h"
#include "creatures/model/CreatureCommands.h"
#include "creatures/model/CreatureEquipmentViewModel.h"
#include "kits/mvvm/ComputedProperty.h"
#include "kits/mvvm/ObservableList.h"

#include <list>

namespace zephyrant {

enum class CreatureState { Alive, Dying, Dead, Immortal };
enum class AttackState { Attack, Idle };

/// What the hero and the enemies have in common. Nothing but the rules changes health and energy: everything else
/// executes a command, such as `creature.AddDamage.Execute(hit)`.
class AbstractCreatureViewModel : public ViewModel {
public:
    /// Seconds from one attack to the next at an AttackRate of 1.
    static constexpr float DefaultAttackSpeed = 0.5f;
    static constexpr int AbilitySlotCount = 4;

    AbstractCreatureViewModel();

    /// Base stats, equipment, modifiers and attribute bonuses together: one record for life, rewritten in place.
    ComputedProperty<std::shared_ptr<CreaturePropertiesViewModel>> CreaturePropertiesComputed;
    ObservableProperty<zephyrant::CreatureState> CreatureState;
    ObservableProperty<zephyrant::AttackState> AttackState;
    ObservableProperty<int> Level;
    ObservableProperty<int> Health;
    ObservableProperty<int> Energy;
    ObservableProperty<bool> IsFacingRight;
    /// The base stats.
    ObservableProperty<std::shared_ptr<CreaturePropertiesViewModel>> CreatureProperties;
    ObservableProperty<std::shared_ptr<CreatureEquipmentViewModel>> CreatureEquipment;
    ObservableProperty<AbilityPtr> Ability1, Ability2, Ability3, Ability4;
    ObservableProperty<bool> IsAbilitiesEnabled;
    /// While set, stands in for the plain attack.
    ObservableProperty<AttackDescriptorPtr> AttackDescriptorOverride;
    WeakProperty<AbstractCreatureViewModel> LastTarget;
    WeakProperty<AbstractCreatureViewModel> LastAttacker;
    /// For an enemy, its key in the catalogue.
    ObservableProperty<std::string> Name;

    ObservableList<PropertiesModifierPtr> PropertiesModifiers;
    ObservableList<ViewModifierPtr> ViewModifiers;

    CommandSignal<AddHealthCommand> AddHealth{*this};
    CommandSignal<AddEnergyCommand> AddEnergy{*this};
    CommandSignal<AddDamageCommand> AddDamage{*this};
    CommandSignal<StartAttackCommand> StartAttack{*this};
    CommandSignal<StopAttackCommand> StopAttack{*this};
    CommandSignal<ExecuteAbilityCommand> ExecuteAbility{*this};
    CommandSignal<AttackCommand> Attack{*this};
    CommandSignal<JumpCommand> Jump{*this};
    CommandSignal<ChargeCommand> Charge{*this};
    CommandSignal<BlockCommand> Block{*this};
    CommandSignal<ParryCommand> Parry{*this};
    CommandSignal<StunCommand> Stun{*this};
    CommandSignal<KnockbackCommand> Knockback{*this};
    CommandSignal<HealCommand> Heal{*this};
    CommandSignal<SetImmortalCommand> SetImmortal{*this};
    CommandSignal<PlaySoundCommand> PlaySound{*this};

    static void Describe(auto& type) {
        using Creature = AbstractCreatureViewModel;
        type.Transient("CreaturePropertiesComputed", &Creature::CreaturePropertiesComputed);
        type.Field("CreatureState", &Creature::CreatureState);
        type.Field("AttackState", &Creature::AttackState);
        type.Field("Level", &Creature::Level);
        type.Field("Health", &Creature::Health);
        type.Field("Energy", &Creature::Energy);
        type.Field("IsFacingRight", &Creature::IsFacingRight);
        type.Field("CreatureProperties", &Creature::CreatureProperties);
        type.Field("CreatureEquipment", &Creature::CreatureEquipment);
        type.Field("Ability1", &Creature::Ability1);
        type.Field("Ability2", &Creature::Ability2);
        type.Field("Ability3", &Creature::Ability3);
        type.Field("Ability4", &Creature::Ability4);
        type.Field("IsAbilitiesEnabled", &Creature::IsAbilitiesEnabled);
        type.Transient("AttackDescriptorOverride", &Creature::AttackDescriptorOverride);
        type.Field("LastTarget", &Creature::LastTarget);
        type.Field("LastAttacker", &Creature::LastAttacker);
        type.Field("Name", &Creature::Name);
        type.Transient("PropertiesModifiers", &Creature::PropertiesModifiers);
        type.Transient("ViewModifiers", &Creature::ViewModifiers);
        type.Command("AddHealth", &Creature::AddHealth);
        type.Command("AddEnergy", &Creature::AddEnergy);
        type.Command("AddDamage", &Creature::AddDamage);
        type.Command("StartAttack", &Creature::StartAttack);
        type.Command("StopAttack", &Creature::StopAttack);
        type.Command("ExecuteAbility", &Creature::ExecuteAbility);
        type.Command("Attack", &Creature::Attack);
        type.Command("Jump", &Creature::Jump);
        type.Command("Charge", &Creature::Charge);
        type.Command("Block", &Creature::Block);
        type.Command("Parry", &Creature::Parry);
        type.Command("Stun", &Creature::Stun);
        type.Command("Knockback", &Creature::Knockback);
        type.Command("Heal", &Creature::Heal);
        type.Command("SetImmortal", &Creature::SetImmortal);
        type.Command("PlaySound", &Creature::PlaySound);
    }

    /// The effective stats.
    const CreaturePropertiesViewModel& Stats() const { return *effectiveStats_; }
    /// Slot 1 to 4; throws std::out_of_range for any other.
    ObservableProperty<AbilityPtr>& AbilitySlot(int slot);
    /// Seconds from one attack to the next.
    float AttackDuration() const { return DefaultAttackSpeed / Stats().AttackRate(); }
    virtual bool CanBlock() const { return true; }

    /// The hit of one attack by this creature, with its roll for a critical.
    Damage CalculateTotalDamage(WeaponAttackType attackType, const AttackDescriptorPtr& descriptor = nullptr,
                                bool disableCritical = false);

    /// Adds a modifier and, if it has a duration, takes it off again after that much game time.
    void AddTimedModifier(const PropertiesModifierPtr& modifier);
    /// Ends every "Health" modifier's ticking, which otherwise lasts its duration whatever the list holds.
    void StopHealthTickers() { healthTickers_.clear(); }
    /// Tells one life from the next of a record that is reused at once when it dies.
    std::uint64_t DeathCount() const { return deathCount_; }

    /// Needed only after changing a listed modifier, or the base Healing or Luck.
    void ComputeCreaturePropertiesComputed();
    /// Needed after replacing the base stats or the equipment record: watches the new ones, and computes.
    void ResetCreaturePropertiesComputed();

    void Write(SerializerStream& stream) const override;
    void Read(const SerializerStream& stream) override;

private:
    void OnModifiersChanged(const ListChange<PropertiesModifierPtr>& change);
    void StartHealthTicker(const PropertiesModifier& modifier);

    std::shared_ptr<CreaturePropertiesViewModel> effectiveStats_;
    std::list<Subscription> healthTickers_;
    std::uint64_t deathCount_ = 0;
};

using CreaturePtr = std::shared_ptr<AbstractCreatureViewModel>;

} // namespace zephyrant
