#include "kits/platformer/CameraController.h"

#include "kits/platformer/LevelManager.h"
#include "kits/platformer/PlatformerCharacter.h"
#include "platform/render/Camera.h"
#include "platform/scene/TypeBuilder.h"

namespace zephyrant {

ZEPHYRANT_COMPONENT(CameraController);

namespace {

// Seconds to close about two thirds of a gap.
constexpr float LeadLag = 0.55f;
constexpr float SidewaysLag = 0.09f;
constexpr float VerticalLag = 0.22f;

// Units.
constexpr float HopHeight = 3.5f;     ///< the player may rise this far above its floor before the camera does
constexpr float FallLookAhead = 0.2f; ///< per unit/s of falling
constexpr float TeleportDistance = 4; ///< in one frame
constexpr float ShakeReach = 0.4f;    ///< at intensity 1

constexpr Vec2 ShakeRate{71, 93}; ///< radians/s

float Ease(float from, float to, float lag, float seconds) {
    return Lerp(from, to, 1 - std::exp(-seconds / lag));
}

float Confine(float centre, float half, float low, float high) {
    return high - low < 2 * half ? (low + high) / 2 : std::clamp(centre, low + half, high - half);
}

} // namespace

void CameraController::FollowPlayer() {
    camera_ = RequireComponent<Camera>();
    target_ = Service<LevelManager>().Player();
    if (target_)
        JumpToTarget();
}

void CameraController::Shake(float intensity, float duration, float decay) {
    if (intensity >= tremor_.Strength())
        tremor_ = {intensity, duration, decay};
}

void CameraController::OnLateUpdate() {
    if (!target_)
        return;
    // A jolt that something else gave the camera is kept, and eased out like any other gap.
    centre_ += Object().Position() - shown_;
    const Vec2 feet = target_->Object().DrawTransform().Origin;
    if (glm::distance(feet, lastFeet_) > TeleportDistance)
        JumpToTarget();
    else
        Follow(feet, GameClock().Delta());
    tremor_.Age += GameClock().Delta();
    Show(Confined(centre_ + ShakeOffset()));
}

void CameraController::Show(Vec2 centre) {
    Object().SetPosition(centre);
    shown_ = Object().Position();
}

void CameraController::JumpToTarget() {
    lastFeet_ = target_->Object().Position();
    floor_ = lastFeet_.y;
    lead_ = target_->IsFacingRight() ? Lead.x : -Lead.x;
    centre_ = Confined(lastFeet_ + Vec2(lead_, Lead.y));
    Show(centre_);
}

void CameraController::Follow(Vec2 feet, float seconds) {
    const Motor& motor = target_->Movement();
    const bool hasFooting = motor.IsGrounded() || motor.IsClimbing();
    const bool isPlunging = !hasFooting && feet.y < floor_;
    floor_ = hasFooting ? feet.y : std::clamp(floor_, feet.y - HopHeight, feet.y);
    lead_ = Ease(lead_, motor.IsFacingRight ? Lead.x : -Lead.x, LeadLag, seconds);
    lastFeet_ = feet;

    const float lookDown = isPlunging ? motor.Velocity.y * FallLookAhead : 0;
    const Vec2 goal = Confined({feet.x + lead_, floor_ + Lead.y + lookDown});
    centre_ = {Ease(centre_.x, goal.x, SidewaysLag, seconds), Ease(centre_.y, goal.y, VerticalLag, seconds)};
}

Vec2 CameraController::Confined(Vec2 centre) const {
    const std::optional<Rect>& bounds = Service<LevelManager>().LevelBounds;
    if (!bounds)
        return centre;
    const Vec2 half = camera_->Extents();
    return {Confine(centre.x, half.x, bounds->Min.x, bounds->Max.x),
            Confine(centre.y, half.y, bounds->Min.y, bounds->Max.y)};
}

Vec2 CameraController::ShakeOffset() const {
    const Vec2 phase = ShakeRate * tremor_.Age;
    return Vec2(std::sin(phase.x), std::cos(phase.y)) * (ShakeReach * tremor_.Strength());
}

float CameraController::Tremor::Strength() const {
    // Also fades over the duration, so that a slow decay does not end in a jolt.
    return Age < Duration ? std::max(Intensity - Decay * Age, 0.0f) * (1 - Age / Duration) : 0;
}

} // namespace zephyrant
