#pragma once

#include "platform/scene/ObjectDefinition.h"

namespace zephyrant {

/// Makes objects from definitions in two steps, so that no hook runs until every field and reference is set.
class SceneBuilder {
public:
    /// Makes dormant objects. Throws DataError, and then leaves none behind.
    void Build(std::span<const ObjectDefinition> definitions, OpenScene& scene, SceneObject* parent = nullptr);
    /// Wakes all that was built, together.
    void Activate();

    const std::vector<SceneObject*>& Roots() const { return roots_; }

private:
    SceneObject& Make(const ObjectDefinition& definition, SceneObject* parent, OpenScene& scene);

    std::vector<SceneObject*> roots_;
    std::vector<std::pair<Component*, const ComponentDefinition*>> components_;
};

} // namespace zephyrant
