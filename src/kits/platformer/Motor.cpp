/*
 * Moves a body by one physics step: timers run down, a dash or else ladder, walking, jump and
 * gravity set the speed, and the body then moves sideways before it moves up or down. A dash skips
 * the other steering, so it stays level. Jumps, drops, ladder grabs and Place give up the ground
 * through LeaveGround, which also cancels the ledge grace.
 */
#include "kits/platformer/Motor.h"

#include "platform/base/Clock.h"
#include "platform/physics/Collider.h"

#include <algorithm>
#include <cmath>

namespace zephyrant {
namespace {

float Dt() {
    return GameClock().PhysicsStep();
}

// Seconds. Those that are counted in steps have half a step to spare, so that rounding cannot cost one.
constexpr float TimeToTopSpeed = 0.1f;
constexpr float TimeToApex = 0.4f;
constexpr float LedgeGrace = 0.13f;
constexpr float JumpBuffer = 0.13f;
constexpr float DashTime = 0.29f;
constexpr float DropTime = 0.17f;
constexpr float RegrabTime = 0.25f;

// Units/s and units/s².
constexpr float JumpSpeed = 2 * Motor::JumpHeight / TimeToApex;
// Makes a held jump peak at JumpHeight after TimeToApex: a height of 3 would give 15 units/s and
// 37.5 units/s², and 15 * 0.4 / 2 is 3 again.
constexpr float RiseGravity = JumpSpeed / TimeToApex;
constexpr float FallGravity = 1.25f * RiseGravity;
constexpr float ReleasedGravity = 3.5f * RiseGravity;
constexpr float MaxFallSpeed = 21;
constexpr float DashSpeed = 17;
constexpr float ClimbSpeed = 4.5f;
constexpr float ShoveFade = 8;

constexpr float AxisThreshold = 0.5f;
constexpr float LadderGrip = 0.1f; ///< units either side of the body's middle that must be on the ladder

bool LadderAt(Vec2 feet, float low, float high, const Surroundings& around) {
    return around.Overlaps({feet + Vec2{-LadderGrip, low}, feet + Vec2{LadderGrip, high}}, Layer::Ladders);
}

} // namespace

MotorEvents Motor::Step(const MotorInput& input, const Surroundings& around) {
    MotorEvents events;
    CountDown(input);
    PushOutOfWalls(around);

    float rise = 0;
    if (IsDashing()) {
        Velocity = {IsFacingRight ? DashSpeed : -DashSpeed, 0};
    } else {
        HoldLadder(input, around);
        Walk(input.Move.x);
        events.Jumped = TryJump(input);
        if (climbing_)
            Velocity.y = input.Move.y * ClimbSpeed;
        rise = climbing_ ? Velocity.y * Dt() : Fall(input);
    }

    const bool wasGrounded = grounded_;
    // Read before the moves, so that the landing speed is the one the body fell with.
    const float fallSpeed = -Velocity.y;
    MoveSideways((Velocity.x + shove_) * Dt(), around);
    if (rise > 0)
        MoveUp(rise, around);
    else
        MoveDown(-rise, around);

    if (grounded_ && !wasGrounded)
        events.LandingSpeed = std::max(fallSpeed, 0.0f);
    if (grounded_ || climbing_) {
        // Refreshed on a ladder too, so a jump from one does not use up an air jump.
        graceLeft_ = LedgeGrace;
        airJumpsUsed_ = 0;
    }
    return events;
}

void Motor::StartDash() {
    // Step counts down before it dashes; the extra step is used up there and leaves the full
    // DashTime.
    dashLeft_ = DashTime + Dt();
    climbing_ = false;
    rising_ = false;
}

void Motor::Place(Vec2 position) {
    Position = position;
    Velocity = {};
    shove_ = 0;
    dashLeft_ = 0;
    climbing_ = false;
    LeaveGround();
}

void Motor::CountDown(const MotorInput& input) {
    const bool wasDashing = IsDashing();
    for (float* left : {&graceLeft_, &jumpBufferLeft_, &dashLeft_, &dropLeft_, &regrabLeft_})
        *left = std::max(*left - Dt(), 0.0f);
    // Keeps the speed of a dash from carrying over into the walk.
    if (wasDashing && !IsDashing())
        Velocity.x = std::clamp(Velocity.x, -WalkSpeed, WalkSpeed);
    // Set after the countdown, so the press starts with the whole buffer: at a step of 0.02 s it
    // lasts for this step and six more.
    if (input.JumpPressed)
        jumpBufferLeft_ = JumpBuffer;
    shove_ = MoveTowards(shove_, 0, ShoveFade * Dt());
}

void Motor::Walk(float direction) {
    if (direction != 0)
        IsFacingRight = direction > 0;
    const float topSpeed = climbing_ ? std::min(WalkSpeed, ClimbSpeed) : WalkSpeed;
    const float acceleration = std::max(WalkSpeed, std::abs(Velocity.x)) / TimeToTopSpeed;
    Velocity.x = MoveTowards(Velocity.x, direction * topSpeed, acceleration * Dt());
}

bool Motor::TryJump(const MotorInput& input) {
    if (jumpBufferLeft_ <= 0)
        return false;
    if (input.Move.y < -AxisThreshold && ground_ && ground_->IsOneWay()) {
        jumpBufferLeft_ = 0;
        dropLeft_ = DropTime;
        LeaveGround();
        return false;
    }
    if (graceLeft_ <= 0) {
        // The jump from the ground counts as the first even if it was never made: with
        // NumberOfJumps at 2, a body that walked off a ledge has one air jump. A refused press
        // stays buffered for a landing.
        if (airJumpsUsed_ + 1 >= NumberOfJumps)
            return false;
        ++airJumpsUsed_;
    }
    if (climbing_)
        regrabLeft_ = RegrabTime;
    jumpBufferLeft_ = 0;
    climbing_ = false;
    rising_ = true;
    Velocity.y = JumpSpeed;
    LeaveGround();
    return true;
}

/// Applies gravity and returns the height gained in this step.
float Motor::Fall(const MotorInput& input) {
    const float before = Velocity.y;
    // Once the button is released, pressing it again does not bring back the weaker gravity before
    // the next jump.
    rising_ = rising_ && before > 0 && input.JumpHeld;
    const float gravity = before <= 0 ? FallGravity : rising_ ? RiseGravity : ReleasedGravity;
    Velocity.y = std::max(before - gravity * Dt(), -MaxFallSpeed);
    // The mean of both speeds is exact under constant gravity, so the jump height hardly depends
    // on the step length.
    return (before + Velocity.y) * 0.5f * Dt();
}

void Motor::HoldLadder(const MotorInput& input, const Surroundings& around) {
    const bool up = input.Move.y > AxisThreshold;
    const bool down = input.Move.y < -AxisThreshold;
    if (climbing_) {
        climbing_ = !grounded_ && LadderAt(Position, 0, Size.y / 2, around);
    } else if (regrabLeft_ <= 0 && (up || down)) {
        const bool onSolidGround = ground_ && !ground_->IsOneWay();
        // Up probes the body and down probes below the feet: at a height of 2, from 0.5 to 1 above
        // them or from 0.5 to 0.25 below. A body rising faster than it climbs is not caught.
        climbing_ = up ? LadderAt(Position, Size.y / 4, Size.y / 2, around) && Velocity.y <= ClimbSpeed
                       : !onSolidGround && LadderAt(Position, -Size.y / 4, -Size.y / 8, around);
        if (climbing_)
            LeaveGround();
    }
    if (climbing_ && down)
        dropLeft_ = Dt(); // a ladder leads down through the ledge at its top
}

void Motor::LeaveGround() {
    grounded_ = false;
    ground_ = {};
    graceLeft_ = 0;
}

} // namespace zephyrant
