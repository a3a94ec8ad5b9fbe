/*
 * Turns layer names in text into a mask by joining the bit of each.
 */
#include "platform/scene/Layer.h"

#include "platform/base/ValueText.h"

namespace zephyrant {

LayerMask LayerMask::Parse(std::string_view text) {
    LayerMask mask;
    // "All" absorbs the names beside it, and a repeated name changes nothing.
    for (const std::string_view name : Split(text, ";"))
        mask = mask | (name == "All" ? All() : LayerMask(ParseValue<Layer>(name)));
    return mask;
}

} // namespace zephyrant
