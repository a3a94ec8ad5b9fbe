/*
 * Hands Button to the component macro; its behaviour is all in the header.
 */
#include "platform/ui/Button.h"

#include "platform/scene/TypeBuilder.h"

namespace zephyrant {

ZEPHYRANT_COMPONENT(Button);

} // namespace zephyrant
