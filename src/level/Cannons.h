#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Template.h"
#include "platform/scene/Validated.h"

namespace zephyrant {

class UniversalBullet;

/// What the cannons that fire on a period share. Their bullets fly until they hit something.
class PeriodicCannon : public Component, public IValidated {
public:
    Template Bullet;
    bool PlayOnce = false;
    /// Seconds before each shot or volley.
    float Period;
    int Damage = 20;
    int Speed = 6; ///< units/s

    static void Describe(auto& type) {
        Component::Describe(type);
        type.Field("Bullet", &PeriodicCannon::Bullet);
        type.Field("PlayOnce", &PeriodicCannon::PlayOnce);
        type.Field("Period", &PeriodicCannon::Period).Within(TimeSpan);
        type.Field("Damage", &PeriodicCannon::Damage).Within(NotNegative);
        type.Field("Speed", &PeriodicCannon::Speed).Within(NotNegative);
    }

    void Validate() const override;
    void OnDisable() override { StopAllRoutines(); }

protected:
    explicit PeriodicCannon(float period) : Period(period) {}

    UniversalBullet& MakeBullet();
    /// The sign of the point's local x scale gives the direction.
    void FireSidewaysFrom(const SceneObject& point);
};

/// Fires single shots sideways.
class SimpleCanon : public PeriodicCannon {
public:
    Handle<SceneObject> FirePoint;
    /// Attacks whenever it becomes active.
    bool PlayImmediatly = false;

    SimpleCanon() : PeriodicCannon(3) {}

    Routine Attack();
    void LaunchBullet() { FireSidewaysFrom(*FirePoint); }

    static void Describe(auto& type) {
        PeriodicCannon::Describe(type);
        type.Field("FirePoint", &SimpleCanon::FirePoint);
        type.Field("PlayImmediatly", &SimpleCanon::PlayImmediatly);
        type.Operation("Attack", &SimpleCanon::Attack);
        type.Operation("LaunchBullet", &SimpleCanon::LaunchBullet);
    }

    void OnEnable() override;
};

/// Drops a volley from some of the points above, chosen by chance, and then fires sideways in pairs.
class SpaceshipCanon : public PeriodicCannon {
public:
    std::vector<Handle<SceneObject>> VerticalFirePoints;
    /// Up to four are used.
    std::vector<Handle<SceneObject>> HorizontalFirePoints;
    /// The bullet is drawn lying down, and is turned to fall.
    bool IsBulletHorizontal = true;
    /// Seconds before each pair.
    float StepDelay = 2;
    /// One in so many of the vertical points fires in a volley.
    int Divisor = 2;

    SpaceshipCanon() : PeriodicCannon(10) {}

    /// Ends at once while another attack is under way.
    Routine Attack();

    static void Describe(auto& type) {
        PeriodicCannon::Describe(type);
        type.Field("VerticalFirePoints", &SpaceshipCanon::VerticalFirePoints);
        type.Field("HorizontalFirePoints", &SpaceshipCanon::HorizontalFirePoints);
        type.Field("IsBulletHorizontal", &SpaceshipCanon::IsBulletHorizontal);
        type.Field("StepDelay", &SpaceshipCanon::StepDelay).Within(TimeSpan);
        type.Field("Divisor", &SpaceshipCanon::Divisor).Within(AboveZero);
        type.Operation("Attack", &SpaceshipCanon::Attack);
    }

    void Validate() const override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void DropVolley();
    Routine FirePair(std::size_t first);

    bool isRunning_ = false;
};

} // namespace zephyrant
