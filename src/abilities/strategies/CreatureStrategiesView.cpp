/*
 * Registers the view as a component that scene objects can carry.
 */
#include "abilities/strategies/CreatureStrategiesView.h"

#include "platform/scene/TypeBuilder.h"

namespace zephyrant {

ZEPHYRANT_COMPONENT(CreatureStrategiesView);

} // namespace zephyrant
