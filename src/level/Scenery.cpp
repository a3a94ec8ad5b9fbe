/*
 * Holds small, independent scene behaviours, which keep their own timers and offsets. The
 * disabling timer and the idle animation run on real time, while the drift and the camera shake
 * follow game time.
 */
#include "level/Scenery.h"

#include "engine/resources/R.h"
#include "platform/animation/Animator.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "platform/scene/TypeBuilder.h"
#include "platform/scene/World.h"

namespace zephyrant {

ZEPHYRANT_COMPONENT(DisableByTimer);
ZEPHYRANT_COMPONENT(BackgroundIdleAnimation);
ZEPHYRANT_COMPONENT(RigidWonder);
ZEPHYRANT_COMPONENT(RotationHold);
ZEPHYRANT_COMPONENT(FX_Track_Player);
ZEPHYRANT_COMPONENT(CameraManager);
ZEPHYRANT_COMPONENT(LevelDescriptor);

namespace {

Vec2 FacingOf(const SceneObject& object) {
    // The y of 1 means that multiplying by this mirrors an offset sideways only.
    return {Sign(object.LocalScale().x), 1};
}

Vec3 PointInUnitSphere(Random& random) {
    Vec3 point;
    // Draws from a cube and rejects what lies outside the sphere, which keeps the spread even.
    // About half the draws are kept.
    do
        point = {random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
    while (glm::length(point) > 1);
    return point;
}

} // namespace

void DisableByTimer::OnUpdate() {
    secondsLeft_ -= GameClock().UnscaledDelta();
    if (secondsLeft_ <= 0)
        Object().SetActive(false);
}

void BackgroundIdleAnimation::OnStart() {
    pause_ = GameRandom().Range(MinDelay, MaxDelay);
    // Lies ahead of now, so the first play waits for this pause and then for the one counted in
    // OnUpdate.
    since_ = GameClock().RealTime() + pause_;
}

void BackgroundIdleAnimation::OnUpdate() {
    // Whole seconds are compared: a pause of 5.4 ends once 6 seconds have passed.
    if (std::trunc(GameClock().RealTime() - since_) <= pause_)
        return;
    since_ = GameClock().RealTime();
    pause_ = GameRandom().Range(MinDelay, MaxDelay);
    RequireComponent<Animator>().Play(AnimationName);
}

void RigidWonder::OnUpdate() {
    if (GameClock().Time() > until_) {
        direction_ = GameRandom().Range(-1.0f, 1.0f);
        until_ = GameClock().Time() + GameRandom().Range(0.0f, MaxDelay);
    }
    // Set every frame with a y of 0, so the body builds up no falling speed.
    RequireComponent<RigidBody>().Velocity = {direction_ * Speed, 0};
}

void RotationHold::OnCreate() {
    const SceneObject& parent = Object().Require("..");
    rotation_ = Object().Rotation();
    // Multiplying by the facing twice cancels out. An object 2 units left of a parent that faces
    // left is stored as 2, and comes out as -2 or 2 as the parent turns.
    offset_ = (Object().Position() - parent.Position()) * FacingOf(parent);
}

void RotationHold::OnUpdate() {
    if (const SceneObject* parent = Object().Parent())
        Object().SetPosition(parent->Position() + offset_ * FacingOf(*parent));
    Object().SetRotation(rotation_);
}

void FX_Track_Player::OnCreate() {
    if (!Target)
        Target = Service<World>().FindWithTag(R::tags::Player);
}

void FX_Track_Player::OnUpdate() {
    if (Target)
        Object().SetPosition(Target->Position());
}

Routine CameraManager::ShakeCamera(float shakeTime) {
    float elapsed = 0;
    // Checked again after each wait, since the camera may have gone by then.
    while (elapsed < shakeTime && Camera::Main()) {
        // In a pause the delta is 0, so the camera rests and the shake keeps its remaining time.
        if (GameClock().Delta() > 0)
            Camera::Main()->Object().Translate(Vec2(PointInUnitSphere(GameRandom())));
        elapsed += GameClock().Delta();
        co_await NextFrame();
    }
}

} // namespace zephyrant
