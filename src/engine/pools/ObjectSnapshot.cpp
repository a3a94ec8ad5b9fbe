/*
 * Records an object tree as a definition with separate field values, and builds copies from the
 * two. Record adds one entry to values_ for each component it records, an object's own before
 * those of its children. Instantiate matches entries to the new components by position alone, so
 * both must go through the tree in the same order.
 */
#include "engine/pools/ObjectSnapshot.h"

#include "platform/scene/SceneBuilder.h"
#include "platform/scene/World.h"

namespace zephyrant {

ObjectDefinition ObjectSnapshot::Record(SceneObject& object) {
    ObjectDefinition definition{object.Name(),     object.LocalPosition(), object.LocalRotation(), object.LocalScale(),
                                object.IsActive(), object.Tag(),           object.GetLayer()};
    for (Component* component : object.GetComponents<Component>()) {
        const TypeInfo* type = ComponentTypes::Find(typeid(*component));
        // A component of an unregistered type is left out of the definition and of values_ alike,
        // which keeps the positions in step.
        if (!type)
            continue;
        definition.Components.push_back({type, {}, component->IsEnabled()});
        // Added even if no field can be copied, since each recorded component needs its entry. The
        // reference is used only before the next entry is added, which could move it.
        auto& values = values_.emplace_back();
        for (const FieldInfo& field : type->Fields)
            if (field.Operations->Copy)
                values.emplace_back(&field, field.Get(dynamic_cast<void*>(component)));
    }
    for (SceneObject* child : object.Children())
        definition.Children.push_back(Record(*child));
    return definition;
}

SceneObject& ObjectSnapshot::Instantiate(SceneObject& parent) const {
    SceneBuilder builder;
    builder.Build({&definition_, 1}, Service<World>().ActiveScene(), &parent);
    SceneObject& copy = *builder.Roots().front();
    const auto components = copy.GetComponentsInChildren<Component>(true);
    for (std::size_t index = 0; index < components.size(); ++index)
        for (const auto& [field, value] : values_.at(index))
            field->Set(dynamic_cast<void*>(components[index]), value);
    // Activated only after the fields are set, so code that runs on activation finds the recorded
    // values.
    builder.Activate();
    return copy;
}

} // namespace zephyrant
