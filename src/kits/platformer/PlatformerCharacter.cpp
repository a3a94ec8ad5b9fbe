/*
 * Feeds the player's input to a motor and moves the body to where the motor ends up. Frame updates
 * note jump presses and drive the animator. Each physics step first takes in what moved the object
 * or its ground, then steps the motor, confines it to the level, writes the result back and raises
 * the events.
 */
#include "kits/platformer/PlatformerCharacter.h"

#include "kits/platformer/LevelManager.h"
#include "platform/animation/Animator.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/TypeBuilder.h"

namespace zephyrant {

ZEPHYRANT_COMPONENT(PlatformerCharacter);

namespace {

constexpr float NoticeableLanding = 6; ///< units/s

} // namespace

void PlatformerCharacter::OnCreate() {
    body_ = RequireComponent<RigidBody>();
    // A mirrored object has a negative scale, but the box needs a positive width.
    motor_.Size = RequireComponent<BoxCollider>().Size * glm::abs(Object().Scale());
    motor_.IsFacingRight = Object().LocalScale().x > 0;
    motor_.Position = leftAt_ = Object().Position();
}

void PlatformerCharacter::OnEnable() {
    // After the platforms have moved, so that it is never a step behind the one it rides.
    KeepWhileEnabled(Service<Physics>().BodiesMoved.Subscribe([this] { Guard([this] { Step(); }); }));
}

void PlatformerCharacter::OnUpdate() {
    NoteJumpPress();
    if (MovementAnimator)
        Animate();
}

void PlatformerCharacter::Step() {
    const Physics& physics = Service<Physics>();
    // Something else has moved the object since the last step, so the motor starts again from
    // there, at rest.
    if (Object().Position() != leftAt_)
        motor_.Place(Object().Position());
    if (const Collider* ground = motor_.Ground())
        motor_.Carry(ground->Object().Position() - groundWasAt_, physics);

    const MotorEvents events = motor_.Step(TakeInput(), physics);
    // Noted after the step, which may have changed the ground; the next step carries the motor by
    // the difference.
    if (const Collider* ground = motor_.Ground())
        groundWasAt_ = ground->Object().Position();
    Service<LevelManager>().Confine(*this, motor_);

    const Vec2 scale = Object().LocalScale();
    Object().SetLocalScale({motor_.IsFacingRight ? std::abs(scale.x) : -std::abs(scale.x), scale.y});
    body_->MoveTo(motor_.Position);
    leftAt_ = Object().Position();

    // Raised after the position is noted, so that a handler that moves the object is noticed by
    // the next step.
    if (events.Jumped)
        OnJump.Raise();
    if (events.LandingSpeed > NoticeableLanding)
        OnLand.Raise();
}

/// A frame may hold no physics step or several; its press counts once, at the first step from then on.
void PlatformerCharacter::NoteJumpPress() {
    const Clock& clock = GameClock();
    // Both the frame update and the physics step ask, so the frame number keeps one press from
    // counting twice. Presses during a pause are ignored.
    if (clock.TimeScale() > 0 && jumpFrame_ != clock.Frame() && Service<Input>().GetButtonDown("Jump")) {
        jumpFrame_ = clock.Frame();
        jumpPressed_ = true;
    }
}

MotorInput PlatformerCharacter::TakeInput() {
    NoteJumpPress();
    // Taken before the condition is tested, so that a press made while dead is not kept for later.
    const bool pressed = std::exchange(jumpPressed_, false);
    if (Condition != CharacterCondition::Normal)
        return {};
    const Input& input = Service<Input>();
    return {{input.GetAxis("Horizontal"), input.GetAxis("Vertical")}, pressed, input.GetButton("Jump")};
}

void PlatformerCharacter::Animate() const {
    MovementAnimator->SetFloat("Speed", std::abs(motor_.Velocity.x));
    MovementAnimator->SetFloat("VerticalSpeed", motor_.Velocity.y);
    MovementAnimator->SetBool("Grounded", motor_.IsGrounded());
    MovementAnimator->SetBool("Climbing", motor_.IsClimbing());
    MovementAnimator->SetBool("Dashing", motor_.IsDashing());
}

} // namespace zephyrant
