#include "core/model/Places.h"

#include "kits/mvvm/SceneRoot.h"
#include "platform/scene/World.h"

namespace zephyrant {

namespace {

const SceneRoot* RootOf(const OpenScene& trial) {
    const SceneRoot* root = nullptr;
    for (auto object = trial.Roots.begin(); !root && object != trial.Roots.end(); ++object)
        root = (*object)->GetComponent<SceneRoot>();
    return root;
}

} // namespace

void RequirePlaceToBe(const OpenScene& trial) {
    const SceneRoot* root = RootOf(trial);
    if (World::IsLevel(trial.Name) && !(root && root->IsPlaceOfPlay()))
        throw std::invalid_argument("the root of a level must be a village or a battle scene");
    if (!root || !root->IsPlaceToBe())
        throw std::invalid_argument("this scene is not a place to be");
}

bool IsPlaceOfPlay(const OpenScene& trial) {
    const SceneRoot* root = RootOf(trial);
    return root && root->IsPlaceOfPlay();
}

} // namespace zephyrant
