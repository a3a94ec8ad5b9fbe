/*
 * Reaches the display's objects by walking from the GUI camera to its HUD and on down a path, then
 * reads or switches their active state. The walk is repeated on every call and no pointer is kept;
 * where an object is missing, the call does nothing or gives null or false.
 */
#include "core/model/HudObjects.h"

#include "platform/scene/World.h"

namespace zephyrant {

namespace {

SceneObject* FindCamera() {
    return Service<World>().FindByPath("_Cameras/GUI Camera");
}

SceneObject* FindHud() {
    SceneObject* camera = FindCamera();
    return camera ? camera->Find("HUD") : nullptr;
}

} // namespace

SceneObject* HudObjects::Find(std::string_view path) {
    SceneObject* hud = FindHud();
    return hud ? hud->Find(path) : nullptr;
}

void HudObjects::ClosePanelAround(const SceneObject& object) {
    const SceneObject* hud = FindHud();
    // Climbs until a step sits directly below the HUD: for HUD/Shop/List/Button, Shop is switched
    // off. The climb starts at the parent, so an object directly below the HUD does not close
    // itself.
    for (SceneObject* step = object.Parent(); hud && step; step = step->Parent())
        if (step->Parent() == hud) {
            step->SetActive(false);
            return;
        }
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
