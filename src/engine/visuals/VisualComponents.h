#pragma once

#include "engine/editor/InspectorAttributes.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"

namespace zephyrant {

/// Scales its object so that the sprite on it is as large as the main camera's view.
class AutoStretchSprite : public Component {
public:
    /// Again at every physics step.
    bool ExecuteOnUpdate = true;

    static void Describe(auto& type) {
        Component::Describe(type);
        type.With(OverrideInspectorAttribute{});
        type.Field("ExecuteOnUpdate", &AutoStretchSprite::ExecuteOnUpdate).With(InspectorButtonAttribute{"Resize"});
        type.Operation("Resize", &AutoStretchSprite::Resize);
    }

    void Resize();

    void OnStart() override;
    void OnPhysicsStep() override;

private:
    Handle<SpriteRenderer> spriteRenderer_;
    Handle<Camera> mainCamera_;
};

/// Spins its object.
class AutoRotate : public Component {
public:
    /// Degrees a second about each axis. Objects lie in a plane, so only z turns them.
    Vec3 Rotation{0};
    float Speed = 0;
    bool Rotate = false;

    static void Describe(auto& type) {
        Component::Describe(type);
        type.Field("Rotation", &AutoRotate::Rotation);
        type.Field("Speed", &AutoRotate::Speed);
        type.Field("Rotate", &AutoRotate::Rotate);
    }

    void OnUpdate() override;
};

/// Turns the scene's sky with the game's time.
class SkyboxRotater : public Component {
public:
    /// Degrees.
    float RotationPerSecond = 1;
    bool Rotate = false;

    static void Describe(auto& type) {
        Component::Describe(type);
        type.Field("RotationPerSecond", &SkyboxRotater::RotationPerSecond);
        type.Field("Rotate", &SkyboxRotater::Rotate);
        type.Operation("ToggleSkyboxRotation", &SkyboxRotater::ToggleSkyboxRotation);
    }

    void ToggleSkyboxRotation() { Rotate = !Rotate; }

    void OnUpdate() override;
};

} // namespace zephyrant
