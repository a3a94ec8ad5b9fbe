#pragma once

#include "kits/platformer/Surroundings.h"

#include <optional>

namespace zephyrant {

/// What the player asks of one step.
struct MotorInput {
    Vec2 Move{0};             ///< each axis from -1 to 1
    bool JumpPressed = false; ///< since the last step
    bool JumpHeld = false;
};

/// What happened in one step.
struct MotorEvents {
    bool Jumped = false;
    float LandingSpeed = 0; ///< units/s; above 0 in the step of a landing
};

/// Moves an upright box through the solid colliders of a level. It is a plain value that changes nothing in the world:
/// copy it and step the copy to find out where a jump would end.
class Motor {
public:
    static constexpr float JumpHeight = 3.35f; ///< units, with the button held

    Vec2 Position{0}; ///< of the feet
    Vec2 Velocity{0};
    Vec2 Size{0.7f, 1.8f};
    float WalkSpeed = 7; ///< units/s
    int NumberOfJumps = 1;
    bool IsFacingRight = true;

    MotorEvents Step(const MotorInput& input, const Surroundings& around);

    /// Rushes the way it faces, level and deaf to input, until the dash is over.
    void StartDash();
    /// A shove in units/s, on top of the walk, that fades.
    void SetHorizontalForce(float force) { shove_ = force; }
    /// Moves with whatever it stands on, as far as walls and ceilings allow.
    void Carry(Vec2 motion, const Surroundings& around);
    /// Puts it down somewhere else, at rest.
    void Place(Vec2 position);

    bool IsGrounded() const { return grounded_; }
    bool IsClimbing() const { return climbing_; }
    bool IsDashing() const { return dashLeft_ > 0; }
    /// What it stands on; null in the air.
    Collider* Ground() const { return ground_.Get(); }
    Rect Box() const { return BoxAt(Position); }

private:
    void CountDown(const MotorInput& input);
    void Walk(float direction);
    bool TryJump(const MotorInput& input);
    float Fall(const MotorInput& input);
    void HoldLadder(const MotorInput& input, const Surroundings& around);
    void LeaveGround();

    // Collision, in MotorCollision.cpp.
    Rect BoxAt(Vec2 feet) const;
    std::optional<CastHit> Cast(Vec2 from, Vec2 motion, const Surroundings& around) const;
    std::optional<CastHit> Advance(Vec2 motion, const Surroundings& around);
    void PushOutOfWalls(const Surroundings& around);
    void MoveSideways(float distance, const Surroundings& around);
    bool StepUp(float distance, const Surroundings& around);
    void MoveUp(float distance, const Surroundings& around);
    bool SlipPastCorner(float distance, const Surroundings& around);
    void MoveDown(float distance, const Surroundings& around);
    bool LandWithin(float distance, const Surroundings& around);

    Handle<Collider> ground_;
    bool grounded_ = false;
    bool climbing_ = false;
    bool rising_ = false; ///< in a jump that letting go of the button would cut short
    int airJumpsUsed_ = 0;
    float shove_ = 0;
    // Seconds left.
    float graceLeft_ = 0;
    float jumpBufferLeft_ = 0;
    float dashLeft_ = 0;
    float dropLeft_ = 0;
    float regrabLeft_ = 0;
};

} // namespace zephyrant
