#include "core/model/HudObjects.h"

#include "platform/scene/World.h"

namespace zephyrant {

namespace {

SceneObject* FindCamera() {
    return Service<World>().FindByPath("_Cameras/GUI Camera");
}

} // namespace

SceneObject* HudObjects::Find(std::string_view path) {
    SceneObject* camera = FindCamera();
    SceneObject* hud = camera ? camera->Find("HUD") : nullptr;
    return hud ? hud->Find(path) : nullptr;
}

bool HudObjects::IsOpen(std::string_view path) {
    const SceneObject* panel = Find(path);
    return panel && panel->IsActive();
}

void HudObjects::Open(std::string_view path) {
    if (SceneObject* panel = Find(path))
        panel->SetActive(true);
}

void HudObjects::ShowCamera(bool shown) {
    if (SceneObject* camera = FindCamera())
        camera->SetActive(shown);
}

} // namespace zephyrant
