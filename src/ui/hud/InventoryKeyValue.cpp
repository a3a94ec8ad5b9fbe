/*
 * Registers the row of a label and a value as a component.
 */
#include "ui/hud/InventoryKeyValue.h"

#include "platform/scene/TypeBuilder.h"
#include "platform/ui/Text.h"

namespace zephyrant {

ZEPHYRANT_COMPONENT(InventoryKeyValue);

} // namespace zephyrant
