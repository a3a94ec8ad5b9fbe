/*
 * Checks that a scene named in data exists, and has the host load the chosen scene after a delay,
 * at the start or on request.
 */
#include "engine/shell/SceneLoader.h"

#include "engine/host/Quillon.h"
#include "platform/scene/TypeBuilder.h"
#include "platform/scene/World.h"

namespace zephyrant {

ZEPHYRANT_COMPONENT(SceneLoader);

Scene Scene::Parse(std::string_view name) {
    if (!name.empty() && !World::SceneExists(name))
        ThrowMalformed(name, "a scene");
    return {std::string(name)};
}

void SceneLoader::Load() const {
    Quillon::LoadLevelAfterDelay(Scene, delay_);
}

void SceneLoader::OnStart() {
    if (LoadOnStart)
        Load();
}

} // namespace zephyrant
