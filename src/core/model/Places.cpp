#include "core/model/Places.h"

#include "kits/mvvm/SceneRoot.h"
#include "platform/scene/World.h"

namespace zephyrant {

void RequirePlaceToBe(const OpenScene& trial) {
    const SceneRoot* root = nullptr;
    for (auto object = trial.Roots.begin(); !root && object != trial.Roots.end(); ++object)
        root = (*object)->GetComponent<SceneRoot>();
    if (World::IsLevel(trial.Name) && !(root && root->IsPlaceOfPlay()))
        throw std::invalid_argument("the root of a level must be a village or a battle scene");
    if (!root || !root->IsPlaceToBe())
        throw std::invalid_argument("this scene is not a place to be");
}

} // namespace zephyrant
