#include "core/model/Places.h"

#include "kits/mvvm/SceneRoot.h"
#include "kits/platformer/CameraController.h"
#include "kits/platformer/PlatformerCharacter.h"
#include "platform/scene/World.h"

namespace zephyrant {

namespace {

const SceneRoot* RootOf(const OpenScene& trial) {
    const SceneRoot* root = nullptr;
    for (auto object = trial.Roots.begin(); !root && object != trial.Roots.end(); ++object)
        root = (*object)->GetComponent<SceneRoot>();
    return root;
}

/// An object that will be active when the scene arrives, tagged so, with the component that its arrival needs.
template <class Needed>
bool HasArrivingWith(const OpenScene& trial, std::string_view tag) {
    const std::function<bool(const SceneObject&)> search = [&](const SceneObject& object) {
        if (!object.IsActive())
            return false;
        if (object.Tag() == tag && object.GetComponent<Needed>())
            return true;
        for (std::size_t i = 0; i < object.ChildCount(); ++i)
            if (search(object.Child(i)))
                return true;
        return false;
    };
    return std::ranges::any_of(trial.Roots, [&](const auto& root) { return search(*root); });
}

} // namespace

void RequirePlaceToBe(const OpenScene& trial) {
    const SceneRoot* root = RootOf(trial);
    if (World::IsLevel(trial.Name) && !(root && root->IsPlaceOfPlay()))
        throw std::invalid_argument("the root of a level must be a village or a battle scene");
    if (!root || !root->IsPlaceToBe())
        throw std::invalid_argument("this scene is not a place to be");
    // Which the scene would follow with its camera from the moment it arrives, and fail at each arrival without.
    if (root->IsPlaceOfPlay() && !HasArrivingWith<PlatformerCharacter>(trial, "Player"))
        throw std::invalid_argument("a place of play needs a hero, an active object tagged Player");
    if (root->IsPlaceOfPlay() && !HasArrivingWith<CameraController>(trial, "MainCamera"))
        throw std::invalid_argument("a place of play needs a main camera, an active object tagged MainCamera");
}

bool IsPlaceOfPlay(const OpenScene& trial) {
    const SceneRoot* root = RootOf(trial);
    return root && root->IsPlaceOfPlay();
}

} // namespace zephyrant
