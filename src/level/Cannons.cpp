/*
 * Runs cannons as coroutines that wait, take bullets from a pool and aim them. Both kinds get each
 * bullet from MakeBullet, which sets its damage, sideways speed and longest flight; the caller
 * then places it and may change its direction. Disabling a cannon stops its routines, so an attack
 * never outlives the cannon's active time.
 */
#include "level/Cannons.h"

#include "engine/extensions/SceneObjectExtensions.h"
#include "level/UniversalBullet.h"
#include "platform/scene/TypeBuilder.h"

namespace zephyrant {

ZEPHYRANT_COMPONENT(SimpleCanon);
ZEPHYRANT_COMPONENT(SpaceshipCanon);

namespace {

/// Seconds. A bullet that has met nothing by then has left the level, and would otherwise never return to its pool.
constexpr double LongestFlight = 60;

} // namespace

void PeriodicCannon::Validate() const {
    // With no wait, the endless loop in SimpleCanon::Attack would never suspend and would hang the
    // game.
    if (!PlayOnce && Period <= 0)
        throw std::invalid_argument("a cannon that repeats needs a Period above 0");
}

UniversalBullet& PeriodicCannon::MakeBullet() {
    SceneObject& object = SceneObjectExtensions::InstantiateInPool(Bullet, Object().Position());
    Service<Spawner>().DespawnAfter(object, LongestFlight);
    auto& bullet = object.RequireComponent<UniversalBullet>();
    bullet.IsSpeedOverrided = true;
    bullet.IsAutoDestroyable = false;
    bullet.DefaultDamage = Damage;
    bullet.Speed.x = static_cast<float>(Speed);
    return bullet;
}

void PeriodicCannon::FireSidewaysFrom(const SceneObject& point) {
    UniversalBullet& bullet = MakeBullet();
    bullet.Object().SetPosition(point.Position());
    bullet.Object().SetLocalScale(point.LocalScale());
    // A negative scale fires left, and a bullet with IsFacingRight off has the sign reversed: at
    // Speed 6 and scale -1, x becomes -6 with it on and 6 with it off. A scale of 0 leaves the
    // speed positive.
    if (const float scale = point.LocalScale().x; scale != 0)
        bullet.Speed.x = std::copysign(bullet.Speed.x, bullet.IsFacingRight ? scale : -scale);
}

void SimpleCanon::OnEnable() {
    if (PlayImmediatly)
        StartRoutine(Attack());
}

Routine SimpleCanon::Attack() {
    do {
        if (Period > 0)
            co_await WaitSeconds(Period);
        LaunchBullet();
    } while (!PlayOnce);
}

void SpaceshipCanon::Validate() const {
    PeriodicCannon::Validate();
    if (Divisor < 1)
        throw std::invalid_argument("the Divisor must be at least 1");
}

void SpaceshipCanon::OnEnable() {
    isRunning_ = false;
    StartRoutine(Attack());
}

void SpaceshipCanon::OnDisable() {
    // Stopping the routines can cut Attack off before it clears the flag, and a flag left set
    // would make the next attack end at once.
    isRunning_ = false;
    PeriodicCannon::OnDisable();
}

Routine SpaceshipCanon::Attack() {
    if (std::exchange(isRunning_, true))
        co_return;
    do {
        co_await WaitSeconds(Period);
        DropVolley();
        // Points 0 and 1 fire first, then 2 and 3 if there are four. With four points and the
        // default times, volleys come 10 + 2 + 2 = 14 seconds apart.
        if (!HorizontalFirePoints.empty())
            co_await FirePair(0);
        if (HorizontalFirePoints.size() >= 4)
            co_await FirePair(2);
    } while (!PlayOnce);
    isRunning_ = false;
}

void SpaceshipCanon::DropVolley() {
    // A copy, from which each point drawn is erased, so no entry fires twice in a volley.
    std::vector<Handle<SceneObject>> unused = VerticalFirePoints;
    // Rounds down: five points with a Divisor of 2 drop two bullets, and one point drops none. As
    // Validate demands a Divisor of at least 1, the draws cannot outnumber the points.
    for (int left = static_cast<int>(unused.size()) / Divisor; left > 0; --left) {
        const auto point = unused.begin() + GameRandom().Range(0, static_cast<int>(unused.size()));
        UniversalBullet& bullet = MakeBullet();
        bullet.Object().SetPosition((*point)->Position());
        if (IsBulletHorizontal)
            bullet.Object().SetRotation(90);
        // Replaces the sideways speed from MakeBullet with a straight fall.
        bullet.Speed = Vec2(0, -Speed);
        unused.erase(point);
    }
}

Routine SpaceshipCanon::FirePair(std::size_t first) {
    co_await WaitSeconds(StepDelay);
    for (std::size_t i = first; i < std::min(first + 2, HorizontalFirePoints.size()); ++i)
        FireSidewaysFrom(*HorizontalFirePoints[i]);
}

} // namespace zephyrant
