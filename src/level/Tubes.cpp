/*
 * Runs two kinds of tube: one spits a timed burst of pooled bullets, the other plays a gas
 * animation on a random vent at intervals of real time.
 */
#include "level/Tubes.h"

#include "engine/extensions/SceneObjectExtensions.h"
#include "level/SoundPlayer.h"
#include "level/UniversalBullet.h"
#include "platform/animation/Animator.h"
#include "platform/scene/TypeBuilder.h"

namespace zephyrant {

ZEPHYRANT_COMPONENT(TubeAcidCanon);
ZEPHYRANT_COMPONENT(GasTube);

void TubeAcidCanon::OnCreate() {
    sound_ = Object().GetComponentInChildren<SoundPlayer>();
}

void TubeAcidCanon::ExecuteCanonAttack() {
    if (AcidAnimation)
        AcidAnimation->SetTrigger("PreAttack");
    // Each call starts a burst of its own, so calls that come close together overlap.
    StartRoutine(Attack());
}

Routine TubeAcidCanon::Attack() {
    co_await WaitSeconds(Delay);
    for (int i = 0; i < BulletsCount; ++i) {
        Spit(i);
        co_await WaitSeconds(Period);
    }
}

void TubeAcidCanon::Spit(int index) {
    SceneObject& object = SceneObjectExtensions::InstantiateInPool(AcidBullet, Object().Position());
    auto& bullet = object.RequireComponent<UniversalBullet>();
    bullet.IsSpeedOverrided = true;
    if (sound_)
        sound_->PlaySound("Sounds/Vomit");
    object.SetPosition(FirePoint->Position());
    // The first bullet has index 0 and gets no increment; the third gets it twice.
    bullet.Speed += SpeedIncrement * static_cast<float>(index);
    // Sends the bullet against the sign of the tube's x scale: at scale 1 a speed of 4 becomes -4,
    // and at scale -1 a speed of -4 becomes 4.
    if (Object().LocalScale().x * bullet.Speed.x > 0)
        bullet.Speed.x = -bullet.Speed.x;
}

void GasTube::OnStart() {
    // Gathered once, so animators added later are not used.
    for (Animator* vent : Object().GetComponentsInChildren<Animator>())
        vents_.emplace_back(vent);
    lastPuff_ = GameClock().RealTime();
}

void GasTube::OnUpdate() {
    const double now = GameClock().RealTime();
    // The test for no vents also keeps the draw below from an empty range.
    if (vents_.empty() || !HasReached(now, lastPuff_ + Delay))
        return;
    lastPuff_ = now;
    vents_[GameRandom().Range(0, static_cast<int>(vents_.size()))]->Play("Gas");
}

} // namespace zephyrant
