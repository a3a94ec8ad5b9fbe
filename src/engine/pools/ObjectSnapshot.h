#pragma once

#include "platform/scene/ObjectDefinition.h"

namespace zephyrant {

/// A live object and all below it as they are now, from which copies can be made. It holds what the components' field
/// tables can copy: references go on pointing where the original's do, and events have no listeners.
class ObjectSnapshot {
public:
    explicit ObjectSnapshot(SceneObject& original) : definition_(Record(original)) { definition_.IsActive = false; }

    /// The copy is inactive.
    SceneObject& Instantiate(SceneObject& parent) const;

private:
    ObjectDefinition Record(SceneObject& object);

    /// For each component in the order of the hierarchy, its fields with their values.
    std::vector<std::vector<std::pair<const FieldInfo*, std::any>>> values_;
    ObjectDefinition definition_;
};

} // namespace zephyrant
