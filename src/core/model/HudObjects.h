#pragma once

#include "platform/scene/SceneObject.h"

/// The head-up display lives in the kernel scene, and other systems reach its parts by path.
namespace zephyrant::HudObjects {

/// The object at a path below "_Cameras/GUI Camera/HUD", shown or not; null when there is none.
SceneObject* Find(std::string_view path);

template <class T>
T* Find(std::string_view path) {
    const SceneObject* object = Find(path);
    return object ? object->GetComponent<T>() : nullptr;
}

/// Whether that panel exists and is switched on.
bool IsOpen(std::string_view path);
void Open(std::string_view path);
/// Switches off the panel of the display that holds the object, if one does.
void ClosePanelAround(const SceneObject& object);

/// Switches "_Cameras/GUI Camera", and with it the whole display.
void ShowCamera(bool shown);

} // namespace zephyrant::HudObjects
