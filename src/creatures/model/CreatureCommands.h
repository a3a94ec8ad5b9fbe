#pragma once

#include "creatures/model/AttackDescriptor.h"
#include "creatures/model/Damage.h"
#include "kits/mvvm/CommandSignal.h"

namespace zephyrant {

/// Negative to wound.
struct AddHealthCommand : CommandWith<int> {};
struct AddEnergyCommand : CommandWith<int> {};
struct AddDamageCommand : CommandWith<Damage> {};
struct StartAttackCommand : CommandBase {};
struct StopAttackCommand : CommandBase {};
/// The slot, 1 to 4.
struct ExecuteAbilityCommand : CommandWith<int> {};
struct HealCommand : CommandBase {};
struct SetImmortalCommand : CommandWith<bool> {};
struct AddExperienceCommand : CommandWith<int> {};
struct AddLevelCommand : CommandBase {};

// These have no rule: only views react to them.

/// Null for the creature's default attack.
struct AttackCommand : CommandWith<AttackDescriptorPtr> {};
struct JumpCommand : CommandWith<float> {};
struct ChargeCommand : CommandBase {};
struct BlockCommand : CommandBase {};
struct ParryCommand : CommandBase {};
struct StunCommand : CommandBase {};
struct KnockbackCommand : CommandWith<float> {};
/// A sound's key.
struct PlaySoundCommand : CommandWith<std::string> {};
/// A text that is already translated.
struct ShowNotificationCommand : CommandWith<std::string> {};
/// An animator state of the hero's info marker.
struct PlayInfoCommand : CommandWith<std::string> {};

} // namespace zephyrant
