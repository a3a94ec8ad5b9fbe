#pragma once

#include "creatures/model/Damage.h"
#include "kits/pooling/Spawner.h"
#include "platform/physics/ContactListener.h"

namespace zephyrant {

class Animator;
class Painted;
class RigidBody;
enum class BodyKind;

/// The game's one projectile. Its template has a RigidBody and a trigger; a launcher spawns it from the pool and then
/// sets what it needs of the fields, the target last.
class UniversalBullet : public Component, public ContactListener, public IPoolListener {
public:
    /// What a creature is hit with. Kept between flights.
    std::optional<zephyrant::Damage> Damage;
    /// The value of the hit while `Damage` is not set. With neither, the bullet hurts no one.
    int DefaultDamage = 0;
    LayerMask Layers = LayerMask::All();
    /// Goes on after a hit.
    bool MassDamage = false;
    /// Hits each object at most once in a flight.
    bool SingleDamage = true;

    Vec2 Speed{0};      ///< units/s; turned round when the creature that fired it faces left
    float Rotation = 0; ///< degrees/s, if above 0
    /// Seconds before it moves and can hit.
    float StartDelay = 0;
    /// The way its art faces.
    bool IsFacingRight = true;
    /// Turns `Speed` towards the target.
    bool AimToTarget = false;
    /// The launcher has given `Speed` its direction, for this flight.
    bool IsSpeedOverrided = false;

    /// Ends when it is more than `MaxDistance.x` from its start, sideways.
    bool IsAutoDestroyable = true;
    Vec2 MaxDistance{10, 0};
    /// Only the animation that "BulletDestroy" starts ends it, by calling DestroyBullet.
    bool IsDestroyableByInnerSource = false;
    Template BulletExplosion;
    float ExplosionDuration = 3; ///< seconds

    /// For its renderer and its explosion's.
    int SortingOrder = 10;
    /// Fits its box collider to its sprite in every frame.
    bool UpdateCollider = false;

    SceneObject* TargetPosition() const { return target_.Get(); }
    /// Also makes the bullet's present place its start, and aims.
    void SetTargetPosition(SceneObject* target);

    void BulletSleep() { flight_.IsSleeping = true; }
    void BulletUnsleep() { flight_.IsSleeping = false; }
    void DestroyBullet();

    static void Describe(auto& type) {
        Component::Describe(type);
        type.Field("DefaultDamage", &UniversalBullet::DefaultDamage).Within(NotNegative);
        type.Field("Layers", &UniversalBullet::Layers);
        type.Field("MassDamage", &UniversalBullet::MassDamage);
        type.Field("SingleDamage", &UniversalBullet::SingleDamage);
        type.Field("Speed", &UniversalBullet::Speed);
        type.Field("Rotation", &UniversalBullet::Rotation);
        type.Field("StartDelay", &UniversalBullet::StartDelay).Within(TimeSpan);
        type.Field("IsFacingRight", &UniversalBullet::IsFacingRight);
        type.Field("AimToTarget", &UniversalBullet::AimToTarget);
        type.Field("IsSpeedOverrided", &UniversalBullet::IsSpeedOverrided);
        type.Field("IsAutoDestroyable", &UniversalBullet::IsAutoDestroyable);
        type.Field("MaxDistance", &UniversalBullet::MaxDistance).Within(NotNegative);
        type.Field("IsDestroyableByInnerSource", &UniversalBullet::IsDestroyableByInnerSource);
        type.Field("BulletExplosion", &UniversalBullet::BulletExplosion);
        type.Field("ExplosionDuration", &UniversalBullet::ExplosionDuration).Within(TimeSpan);
        type.Field("SortingOrder", &UniversalBullet::SortingOrder);
        type.Field("UpdateCollider", &UniversalBullet::UpdateCollider);
        type.Operation("BulletSleep", &UniversalBullet::BulletSleep);
        type.Operation("BulletUnsleep", &UniversalBullet::BulletUnsleep);
        type.Operation("DestroyBullet", &UniversalBullet::DestroyBullet);
    }

    void OnCreate() override;
    void OnUpdate() override;
    void OnSpawned() override;
    void OnDespawned() override;
    void OnTriggerEnter(Collider& other) override;

private:
    struct Flight {
        float Elapsed = 0; ///< counted only through the start delay
        bool HasSetOff = false;
        bool IsMoving = false;
        bool IsSleeping = false;
        bool IsSpent = false;
    };

    void Aim();
    void SetMotion();
    void FitColliderToSprite();
    void TryDestroyAnimation();

    Handle<RigidBody> body_;
    Handle<Collider> collider_;
    Handle<Painted> renderer_;
    Handle<Animator> animator_;

    Vec2 templateSpeed_{0};
    BodyKind ownKind_{};
    Handle<SceneObject> target_;
    Vec2 start_{0};
    Flight flight_;
    std::vector<Handle<SceneObject>> damaged_;
};

} // namespace zephyrant
