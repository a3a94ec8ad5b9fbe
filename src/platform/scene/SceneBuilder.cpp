#include "platform/scene/SceneBuilder.h"

#include "platform/scene/Validated.h"

namespace zephyrant {

void SceneBuilder::Build(std::span<const ObjectDefinition> definitions, OpenScene& scene, SceneObject* parent) {
    try {
        for (const ObjectDefinition& definition : definitions)
            roots_.push_back(&Make(definition, parent, scene));
        for (const auto& [component, definition] : components_) {
            definition->Type->Read(dynamic_cast<void*>(component), definition->Fields, &component->Object());
            if (const auto* validated = dynamic_cast<IValidated*>(component))
                definition->Fields.Where.Blame(component->Object().Path(), [&] { validated->Validate(); });
        }
    } catch (...) {
        for (SceneObject* root : std::exchange(roots_, {}))
            root->DestroyNow();
        throw;
    }
}

void SceneBuilder::Activate() {
    std::vector<Component*> affected;
    for (SceneObject* root : roots_)
        root->PropagateActivity(affected);
    SceneObject::NotifyActivity(affected);
}

SceneObject& SceneBuilder::Make(const ObjectDefinition& definition, SceneObject* parent, OpenScene& scene) {
    SceneObject& object = SceneObject::CreateDormant(definition.Name, parent, &scene);
    object.localPosition_ = definition.Position;
    object.localRotation_ = definition.Rotation;
    object.localScale_ = definition.Scale;
    object.active_ = definition.IsActive;
    object.layer_ = definition.ObjectLayer;
    object.SetTag(definition.Tag);
    for (const ComponentDefinition& part : definition.Components) {
        std::unique_ptr<Component> component = part.Type->CreateComponent();
        components_.emplace_back(component.get(), &part);
        if (!part.IsEnabled)
            component->SetEnabled(false);
        object.Attach(std::move(component), part.Type->Hooks);
    }
    for (const ObjectDefinition& child : definition.Children)
        Make(child, &object, scene);
    return object;
}

} // namespace zephyrant
