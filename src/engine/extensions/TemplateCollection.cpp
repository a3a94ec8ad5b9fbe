/*
 * Registers the component type and spawns a chosen template through the pool at the owner's place.
 */
#include "engine/extensions/TemplateCollection.h"

#include "engine/extensions/SceneObjectExtensions.h"
#include "platform/scene/TypeBuilder.h"

namespace zephyrant {

ZEPHYRANT_COMPONENT(TemplateCollection);

void TemplateCollection::InstantiateInPool(int index) {
    // std::ssize is signed, so a negative index is not converted to a huge unsigned one.
    if (index >= 0 && index < std::ssize(Templates))
        SceneObjectExtensions::InstantiateInPool(Templates[index], Object().Position(), Object().Rotation());
}

} // namespace zephyrant
