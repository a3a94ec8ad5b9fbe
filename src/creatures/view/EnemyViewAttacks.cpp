/*
 * Runs an enemy's attacks, from the change of attack state to the blow or the bullet. The state
 * starts or stops one looping routine, which waits for a shared deadline and then picks melee or
 * range. A melee attack arms a flag that the first contact with a hero uses up, while a ranged one
 * launches a pooled bullet after a short delay. Both take their damage from the record at the
 * moment of contact or launch.
 */
#include "creatures/view/CharacterView.h"
#include "creatures/view/EnemyView.h"
#include "engine/extensions/SceneObjectExtensions.h"
#include "level/UniversalBullet.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/TriggerEvents.h"

namespace zephyrant {

namespace {

constexpr const char* AttackRoutine = "Attack";
constexpr double LaunchDelay = 0.25; ///< seconds from the start of the animation to the shot
/// Seconds. A bullet ends by sideways distance, which one that falls down a pit never covers.
constexpr double LongestFlight = 10;

} // namespace

void EnemyView::AttackStateChanged(AttackState state) {
    if (state != AttackState::Attack && state != AttackState::Idle)
        throw std::out_of_range("state");
    // Stopping first, even for Attack, keeps a repeated Attack from running two loops side by
    // side.
    StopRoutines(AttackRoutine);
    if (state == AttackState::Attack)
        StartRoutine(AttackLoop(), AttackRoutine);
    else if (MeleeCollider)
        MeleeCollider->Object().SetActive(false);
}

Routine EnemyView::AttackLoop() {
    for (;;) {
        // The deadline outlives the loop, so stopping and starting again attacks no sooner.
        while (!HasReached(GameClock().Time(), nextAttack_))
            co_await WaitSeconds(nextAttack_ - GameClock().Time());
        // Without a target, melee counts as in reach. If neither kind applies, the turn passes
        // without a blow and the deadline still moves on.
        if (Enemy().HasMeleeAttack() && (!targetTransform_ || IsInMeleeDistance(targetTransform_->Position())))
            MeleeAttack(true);
        else if (Enemy().HasRangeAttack())
            RangeAttack(true);

        const float rate = Enemy().Stats().AttackRate();
        // A rate of 2 puts the next attack half a second away. A rate of 0 would divide by zero,
        // so it gets a deadline that never comes.
        nextAttack_ = rate > 0 ? GameClock().Time() + 1 / rate : std::numeric_limits<double>::infinity();
        // Yields at least once per round, so the loop cannot spin within a frame, however near the
        // deadline is.
        co_await NextFrame();
    }
}

void EnemyView::MeleeAttack(bool playAnimation) {
    if (playAnimation)
        PlayAnimation("MeleeAttack");
    ActivateMeleeAttack();
}

// Needs MeleeCollider to be set, since OnCreate fills meleeCollider_ from it alone.
void EnemyView::ActivateMeleeAttack() {
    meleeCollider_->SetEnabled(true);
    isMeleeArmed_ = true;
}

void EnemyView::OnMeleeContact(Collider& other) {
    auto* hero = other.GetComponent<CharacterView>();
    // The order of the two tests matters: a contact with something other than a hero leaves the
    // zone armed. The exchange disarms it before any damage is dealt, so further contacts of the
    // same blow do nothing.
    if (!hero || !std::exchange(isMeleeArmed_, false))
        return;
    meleeCollider_->SetEnabled(false);
    hero->ExecuteAddDamage(Enemy().CalculateTotalDamage(WeaponAttackType::Melee));
}

void EnemyView::RangeAttack(bool playAnimation) {
    if (playAnimation)
        PlayAnimation("RangeAttack");
    // The fire point and the target are read when the shot leaves, not when the animation starts.
    CallAfter(LaunchDelay, [this] { LaunchBullet(); });
}

void EnemyView::LaunchBullet() {
    UniversalBullet& bullet = Launch(BulletTemplate, FirePoint->Position());
    if (auto* muzzle = FirePoint->GetComponent<zephyrant::Animator>(); muzzle && muzzle->HasState("Fire"))
        muzzle->Play("Fire");
    if (targetTransform_)
        bullet.SetTargetPosition(targetTransform_.Get());
}

UniversalBullet& EnemyView::Launch(const Template& bulletTemplate, Vec2 position) {
    SceneObject& object = SceneObjectExtensions::InstantiateInPool(bulletTemplate, position);
    Service<Spawner>().DespawnAfter(object, LongestFlight);
    auto& bullet = object.RequireComponent<UniversalBullet>();
    bullet.Damage = Enemy().CalculateTotalDamage(WeaponAttackType::Range);
    // A pooled bullet may still be mirrored from an earlier shot, so the signs are compared
    // instead of always flipping. For an enemy at scale -1, a bullet at 0.5 becomes -0.5, and one
    // already at -0.5 stays.
    if (Sign(object.LocalScale().x) != Sign(Object().LocalScale().x))
        TransformExtensions::SetScaleX(object, -object.LocalScale().x);

    // The bullet starts close to the enemy's body and must not hit the one who fired it, so it is
    // paired with each collider the enemy has.
    auto& bulletCollider = object.RequireComponent<Collider>();
    for (Collider* own : Object().GetComponentsInChildren<Collider>())
        Service<Physics>().IgnoreCollision(*own, bulletCollider);
    return bullet;
}

} // namespace zephyrant
