#pragma once

#include "platform/scene/Component.h"

namespace zephyrant {

class Camera;
class PlatformerCharacter;

/// Has the Camera on its object follow the level's player: a little ahead, calm while the player hops, inside the
/// level bounds.
class CameraController : public Component {
public:
    /// Units from the player's feet to the middle of the picture: x ahead, y above.
    Vec2 Lead{1.6f, 2.2f};

    /// Takes the level manager's player as its target and jumps to it.
    void FollowPlayer();
    /// Shakes for `duration` seconds, the intensity falling by `decay` a second. A stronger shake under way goes on.
    void Shake(float intensity, float duration, float decay);

    static void Describe(auto& type) {
        Component::Describe(type);
        type.Field("Lead", &CameraController::Lead);
        type.Operation("FollowPlayer", &CameraController::FollowPlayer);
    }

    void OnLateUpdate() override;

private:
    struct Tremor {
        float Intensity = 0;
        float Duration = 0;
        float Decay = 0;
        float Age = 0;

        float Strength() const;
    };

    void Show(Vec2 centre);
    void JumpToTarget();
    void Follow(Vec2 feet, float seconds);
    Vec2 Confined(Vec2 centre) const;
    Vec2 ShakeOffset() const;

    Handle<PlatformerCharacter> target_;
    Handle<Camera> camera_;
    Vec2 shown_{0};
    Vec2 lastFeet_{0};
    /// The height that it treats as the player's floor.
    float floor_ = 0;
    float lead_ = 0;
    Vec2 centre_{0};
    Tremor tremor_;
};

} // namespace zephyrant
