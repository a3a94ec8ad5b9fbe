#pragma once

#include "kits/mvvm/KernelComponent.h"

namespace zephyrant {

class ActiveObject;
class CharacterView;

/// Moves the hero to a waypoint when the ActiveObject on its object fires.
class InSceneTeleport : public KernelComponent {
public:
    Handle<SceneObject> Waypoint;
    /// Makes the box between the four markers the level's bounds.
    bool ResetCameraBounds = false;
    /// With `ResetCameraBounds`, also empties the HUD's message line.
    bool ClearNotifications = false;
    Handle<SceneObject> Top;
    Handle<SceneObject> Bottom;
    Handle<SceneObject> Left;
    Handle<SceneObject> Right;

    void Teleport(CharacterView* character);

    static void Describe(auto& type) {
        KernelComponent::Describe(type);
        type.Field("Waypoint", &InSceneTeleport::Waypoint);
        type.Field("ResetCameraBounds", &InSceneTeleport::ResetCameraBounds);
        type.Field("ClearNotifications", &InSceneTeleport::ClearNotifications);
        type.Field("Top", &InSceneTeleport::Top);
        type.Field("Bottom", &InSceneTeleport::Bottom);
        type.Field("Left", &InSceneTeleport::Left);
        type.Field("Right", &InSceneTeleport::Right);
    }

    void OnCreate() override;
    void OnEnable() override;

private:
    Handle<ActiveObject> activeObject_;
};

} // namespace zephyrant
