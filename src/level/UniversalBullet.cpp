/*
 * Carries one pooled projectile from spawn to despawn. OnSpawned readies body and collider,
 * OnUpdate waits out the start delay and then sets it moving, and OnTriggerEnter deals the hits. A
 * hit or too great a distance ends the flight through DestroyBullet, or through the animation flag
 * when the animation has to end it. The progress of a flight is kept in flight_ and damaged_,
 * which OnDespawned clears because the same object is used again. A launcher must therefore set
 * its per-flight fields after the spawn and before the first update past the delay.
 */
#include "level/UniversalBullet.h"

#include "creatures/model/AbstractCreatureViewModel.h"
#include "engine/extensions/SceneObjectExtensions.h"
#include "level/HitCreature.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/TypeBuilder.h"

namespace zephyrant {

ZEPHYRANT_COMPONENT(UniversalBullet);

namespace {

/// A creature's origin is at its feet, where a shot would meet the floor first.
Vec2 AimPointOf(const SceneObject& target) {
    const auto* collider = target.GetComponent<Collider>();
    return collider ? collider->Bounds().Center() : target.Position();
}

// Without a hit, or when its source no longer exists, the answer is no and the speed keeps its
// sign.
bool WasFiredLeftwards(const std::optional<Damage>& hit) {
    const auto source = hit ? hit->Source.lock() : nullptr;
    return source && !source->IsFacingRight();
}

} // namespace

void UniversalBullet::OnCreate() {
    body_ = RequireComponent<RigidBody>();
    collider_ = RequireComponent<Collider>();
    renderer_ = GetComponent<Painted>();
    animator_ = GetComponent<Animator>();
    // "BulletDestroy" is set on whatever animator is there, even one whose controller has no such
    // parameter.
    if (animator_)
        animator_->LogWarnings = false;
    // Speed is changed in flight and by launchers, and the body's kind by OnSpawned, so both are
    // remembered here while they are still the template's.
    templateSpeed_ = Speed;
    ownKind_ = body_->Kind;
    start_ = Object().Position();
}

void UniversalBullet::OnSpawned() {
    start_ = Object().Position();
    if (renderer_)
        renderer_->Order = SortingOrder;
    // Being kinematic also tells OnUpdate that the collider may still have to be switched on.
    body_->Kind = BodyKind::Kinematic;
    collider_->Touches = Layers;
    if (StartDelay > 0)
        collider_->SetEnabled(false);
    Aim();
}

// Speed is put back because mirroring changed its sign: a second leftward shot would otherwise fly
// right. An aimed bullet can keep its speed, since Aim uses only the length.
void UniversalBullet::OnDespawned() {
    flight_ = {};
    damaged_.clear();
    IsSpeedOverrided = false;
    if (animator_)
        animator_->SetBool("BulletDestroy", false);
    if (!AimToTarget)
        Speed = templateSpeed_;
}

void UniversalBullet::SetTargetPosition(SceneObject* target) {
    target_ = target;
    start_ = Object().Position();
    Aim();
}

// Turns the speed and keeps its length: (10, 0) aimed along (0.6, 0.8) becomes (6, 8).
void UniversalBullet::Aim() {
    if (!AimToTarget || !target_)
        return;
    // With no direction the speed would be lost, for this flight and all later ones.
    if (const Vec2 direction = Normalized(AimPointOf(*target_) - start_); direction != Vec2(0))
        Speed = direction * glm::length(Speed);
}

void UniversalBullet::OnUpdate() {
    // The frame that completes the delay still only counts. With a delay of 0.1 and frames of 0.04
    // s, Elapsed reaches 0.12 in the third update and the bullet sets off in the fourth.
    if (flight_.Elapsed < StartDelay) {
        flight_.Elapsed += GameClock().Delta();
    } else {
        SetMotion();
        // This must come before the kind is restored, as the kind is the sign that the flight is
        // starting. A spent bullet stays switched off while its last animation plays.
        if (body_->Kind == BodyKind::Kinematic && !flight_.IsSpent)
            collider_->SetEnabled(true);
        body_->Kind = ownKind_;
        if (UpdateCollider)
            FitColliderToSprite();
    }
    if (IsAutoDestroyable && std::abs(Object().Position().x - start_.x) > MaxDistance.x) {
        TryDestroyAnimation();
        if (!IsDestroyableByInnerSource)
            DestroyBullet();
    }
}

// Acts only when sleeping or waking changes something, so in between the velocity is left to the
// physics. Waking starts again from Speed, not from the velocity it had when it fell asleep.
void UniversalBullet::SetMotion() {
    if (flight_.IsMoving != flight_.IsSleeping)
        return;
    flight_.IsMoving = !flight_.IsSleeping;
    if (flight_.IsSleeping) {
        body_->Velocity = Vec2(0);
        body_->AngularVelocity = 0;
        return;
    }
    // HasSetOff limits the mirroring to once a flight, or a bullet that slept would wake up flying
    // backwards. A speed of (5, 2) from a creature facing left becomes (-5, 2).
    const bool isFirstStart = !std::exchange(flight_.HasSetOff, true);
    if (isFirstStart && !AimToTarget && !IsSpeedOverrided && WasFiredLeftwards(Damage))
        Speed.x = -Speed.x;
    body_->Velocity = Speed;
    if (Rotation > 0)
        body_->AngularVelocity = Rotation;
}

// Does nothing unless the collider is a box, the renderer a sprite renderer and the sprite has
// bounds.
void UniversalBullet::FitColliderToSprite() {
    auto* box = dynamic_cast<BoxCollider*>(collider_.Get());
    const auto* sprite = dynamic_cast<SpriteRenderer*>(renderer_.Get());
    if (const auto bounds = box && sprite ? sprite->LocalBounds() : std::nullopt) {
        box->Size = bounds->Size();
        box->Offset = bounds->Center();
    }
}

void UniversalBullet::OnTriggerEnter(Collider& other) {
    SceneObject& victim = other.Object();
    if (flight_.IsSpent || !collider_->IsEnabled() || !Layers.Contains(victim.GetLayer()))
        return;
    if (SingleDamage) {
        if (std::count(damaged_.begin(), damaged_.end(), &victim) > 0)
            return;
        damaged_.emplace_back(victim);
    }
    if (Damage || DefaultDamage != 0)
        HitCreature(victim, Damage.value_or(zephyrant::Damage{.Value = DefaultDamage,
                                                              .WeaponAttackType = WeaponAttackType::Range}));
    // Despawning resets flight_, so going on would mark the next flight as spent before it began.
    if (!Object().IsActive())
        return; // the hit had it despawned

    // Switched off before the ending starts, because a bullet that waits for its animation stays
    // in the scene and must not hit again.
    if (!MassDamage) {
        collider_->SetEnabled(false);
        flight_.IsSpent = true;
    }
    TryDestroyAnimation();
    if (!MassDamage && !IsDestroyableByInnerSource)
        DestroyBullet();
}

void UniversalBullet::TryDestroyAnimation() {
    if (animator_)
        animator_->SetBool("BulletDestroy", true);
}

// The explosion is placed before the despawn, while the bullet's position still counts. It is
// mirrored sideways and has its own lifetime, so it outlasts the bullet.
void UniversalBullet::DestroyBullet() {
    if (BulletExplosion) {
        Guard([this] {
            SceneObject& explosion = SceneObjectExtensions::InstantiateInPool(BulletExplosion, Object().Position());
            explosion.SetLocalScale(explosion.LocalScale() * Vec2(-1, 1));
            if (auto* renderer = explosion.GetComponent<Painted>())
                renderer->Order = SortingOrder;
            Service<Spawner>().DespawnAfter(explosion, ExplosionDuration);
        });
    }
    SceneObjectExtensions::Despawn(Object());
}

} // namespace zephyrant
