/*
 * Forwards spawning and despawning to the shared Spawner service, looks up templates by object
 * name and tests an object's ancestors. The helpers keep no state of their own.
 */
#include "engine/extensions/SceneObjectExtensions.h"

#include "engine/extensions/TemplateCollection.h"
#include "kits/pooling/Spawner.h"

namespace zephyrant {

SceneObject& SceneObjectExtensions::InstantiateInPool(const Template& obj, Vec2 position, float rotation) {
    return Service<Spawner>().SpawnInPool(obj, position, rotation);
}

SceneObject& SceneObjectExtensions::InstantiateOutsidePool(const Template& obj, Vec2 position, float rotation) {
    return Service<Spawner>().SpawnOutsidePool(obj, position, rotation);
}

void SceneObjectExtensions::Despawn(SceneObject& obj) {
    Service<Spawner>().Despawn(obj);
}

// An object without a TemplateCollection gives the same empty Template as a name that matches
// nothing, so a caller cannot tell the two apart.
Template SceneObjectExtensions::GetTemplate(const SceneObject& obj, std::string_view name) {
    if (const auto* collection = obj.GetComponent<TemplateCollection>())
        for (const Template& candidate : collection->Templates)
            if (candidate.ObjectName() == name)
                return candidate;
    return {};
}

void TransformExtensions::SetScaleX(SceneObject& object, float x) {
    object.SetLocalScale({x, object.LocalScale().y});
}

// The walk ends at the first match, so the predicate is not called for ancestors above it. An
// object without a parent gives false.
bool TransformExtensions::TrueForAnyParent(const SceneObject& object,
                                           const std::function<bool(SceneObject&)>& predicate) {
    for (SceneObject* ancestor = object.Parent(); ancestor; ancestor = ancestor->Parent())
        if (predicate(*ancestor))
            return true;
    return false;
}

// Asks whether an ancestor fails the predicate and negates the answer, so the walk ends at the
// first failure. An object without a parent gives true.
bool TransformExtensions::TrueForAllParent(const SceneObject& object,
                                           const std::function<bool(SceneObject&)>& predicate) {
    return !TrueForAnyParent(object, [&](SceneObject& ancestor) { return !predicate(ancestor); });
}

} // namespace zephyrant
