/*
 * Registers the component, whose inline callbacks turn trigger contacts into events.
 */
#include "platform/physics/TriggerEvents.h"

#include "platform/scene/TypeBuilder.h"

namespace zephyrant {

ZEPHYRANT_COMPONENT(TriggerEvents);

} // namespace zephyrant
