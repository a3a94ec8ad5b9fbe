#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

namespace zephyrant {

/// Templates that a scene or animation event can spawn by index.
class TemplateCollection : public Component {
public:
    std::vector<Template> Templates;

    static void Describe(auto& type) {
        Component::Describe(type);
        type.Field("Templates", &TemplateCollection::Templates);
        type.Operation("InstantiateInPool", &TemplateCollection::InstantiateInPool);
    }

    /// At the collection's own position and rotation. Does nothing for an index that has no template.
    void InstantiateInPool(int index);
};

} // namespace zephyrant
