/*
 * Turns the registrar of the ability controller into a component that scene objects can carry.
 */
#include "abilities/model/CreatureAbilityController.h"
#include "kits/mvvm/SystemRegistrar.h"
#include "platform/scene/TypeBuilder.h"

namespace zephyrant {

class AbilitySystemLoader : public RegistrarOf<CreatureAbilityController> {};

ZEPHYRANT_COMPONENT(AbilitySystemLoader);

} // namespace zephyrant
