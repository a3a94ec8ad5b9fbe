#include "engine/extensions/TemplateCollection.h"

#include "engine/extensions/SceneObjectExtensions.h"
#include "platform/scene/TypeBuilder.h"

namespace zephyrant {

ZEPHYRANT_COMPONENT(TemplateCollection);

void TemplateCollection::InstantiateInPool(int index) {
    SceneObjectExtensions::InstantiateInPool(Templates.at(index), Object().Position(), Object().Rotation());
}

} // namespace zephyrant
