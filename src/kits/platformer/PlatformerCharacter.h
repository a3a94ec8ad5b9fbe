#pragma once

#include "kits/platformer/Motor.h"
#include "platform/scene/Component.h"

namespace zephyrant {

class Animator;
class RigidBody;

enum class CharacterCondition {
    Normal,
    /// Deaf to the player, but still falls.
    Dead,
};

/// The character that the player steers with "Horizontal", "Vertical" and "Jump". Its object, whose origin is at the
/// feet, has a kinematic RigidBody and a BoxCollider that gives the character its size, and is mirrored to face left.
class PlatformerCharacter : public Component {
public:
    CharacterCondition Condition = CharacterCondition::Normal;
    /// Is given the floats "Speed" and "VerticalSpeed" and the bools "Grounded", "Climbing" and "Dashing".
    Handle<Animator> MovementAnimator;
    SceneEvent OnJump;
    /// Only for a real fall, not for a step down.
    SceneEvent OnLand;

    float WalkSpeed() const { return motor_.WalkSpeed; }
    void SetWalkSpeed(float unitsPerSecond) { motor_.WalkSpeed = std::max(unitsPerSecond, 0.0f); }
    int NumberOfJumps() const { return motor_.NumberOfJumps; }
    void SetNumberOfJumps(int jumps) { motor_.NumberOfJumps = jumps; }
    bool IsFacingRight() const { return motor_.IsFacingRight; }
    void StartDash() { motor_.StartDash(); }
    /// A shove in units/s that fades.
    void SetHorizontalForce(float force) { motor_.SetHorizontalForce(force); }
    /// The state of its movement, to read or to copy.
    const Motor& Movement() const { return motor_; }

    static void Describe(auto& type) {
        Component::Describe(type);
        type.Field("MovementAnimator", &PlatformerCharacter::MovementAnimator);
        type.Field("OnJump", &PlatformerCharacter::OnJump);
        type.Field("OnLand", &PlatformerCharacter::OnLand);
        type.Property("WalkSpeed", &PlatformerCharacter::WalkSpeed, &PlatformerCharacter::SetWalkSpeed)
            .Within(NotNegative);
        type.Property("NumberOfJumps", &PlatformerCharacter::NumberOfJumps, &PlatformerCharacter::SetNumberOfJumps)
            .Within(NotNegative);
    }

    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

private:
    void Step();
    void NoteJumpPress();
    MotorInput TakeInput();
    void Animate() const;

    Motor motor_;
    Handle<RigidBody> body_;
    /// Where the last step left the object, and the ground under it.
    Vec2 leftAt_{0};
    Vec2 groundWasAt_{0};
    bool jumpPressed_ = false;
    std::uint64_t jumpFrame_ = 0;
};

} // namespace zephyrant
