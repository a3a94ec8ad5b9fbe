#pragma once

#include "abilities/model/AbilityDescriptor.h"
#include "kits/mvvm/CommandSignal.h"
#include "kits/mvvm/ObservableProperty.h"
#include "platform/base/Clock.h"

namespace zephyrant {

class AbstractCreatureViewModel;

/// The creature that uses the ability.
struct ExecuteCommand : CommandWith<std::shared_ptr<AbstractCreatureViewModel>> {};

/// The state of one ability: a single record, shared by every slot and list that holds it.
class CreatureAbilityViewModel : public ViewModel {
public:
    /// False while it cools down.
    ObservableProperty<bool> IsEnabled;
    /// Every assignment of true publishes an AbilityPurchasedEvent.
    ObservableProperty<bool> IsPurchased;
    ObservableProperty<AbilityDescriptor> Descriptor;
    /// On the wall clock; the epoch until the first use.
    ObservableProperty<Clock::WallTimePoint> LastExecuteTime;

    /// Executed by the creature's `ExecuteAbility` rule once the energy is paid.
    CommandSignal<ExecuteCommand> Execute{*this};

    static void Describe(auto& type) {
        type.Field("IsEnabled", &CreatureAbilityViewModel::IsEnabled);
        type.Field("IsPurchased", &CreatureAbilityViewModel::IsPurchased);
        type.Transient("Descriptor", &CreatureAbilityViewModel::Descriptor);
        type.Transient("LastExecuteTime", &CreatureAbilityViewModel::LastExecuteTime);
        type.Command("Execute", &CreatureAbilityViewModel::Execute);
    }

    void Write(SerializerStream& stream) const override;
    void Read(const SerializerStream& stream) override;

    /// Whether a hero who fights in that style may put it into a slot.
    bool IsAbilitySelectable(WeaponAnimationType style) const;

private:
    friend class CreatureAbilityController;
    Subscription cooldown_;
};

using AbilityPtr = std::shared_ptr<CreatureAbilityViewModel>;

struct AbilityPurchasedEvent {
    AbilityPtr Ability;
};

} // namespace zephyrant
