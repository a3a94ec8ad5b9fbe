/*
 * Shows what the rules do to an enemy: floating numbers and words, blinks, knockback and death.
 * Changes of health drive the numbers and start the battle clock, and the change to Dead stops
 * that clock, drops loot, shows the effect and returns the object to its pool. As view and record
 * are used again, whatever one life leaves behind is cleared or refilled on the way out.
 */
#include "core/model/ScriptLocalization.h"
#include "creatures/model/EnemyController.h"
#include "creatures/view/EnemyView.h"
#include "creatures/view/Floor.h"
#include "creatures/view/StatusTexts.h"
#include "engine/extensions/SceneObjectExtensions.h"
#include "engine/resources/R.h"
#include "items/model/AbstractItemController.h"
#include "items/view/AbstractItemView.h"
#include "kits/platformer/CameraController.h"
#include "kits/pooling/Spawner.h"
#include "platform/online/Analytics.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "platform/render/Debris.h"
#include "platform/scene/World.h"

namespace zephyrant {

namespace {

constexpr float KnockbackForce = 100; ///< for a knockback of 1

// Seconds.
constexpr double ReelSeconds = 0.2;
constexpr double NumberSeconds = 2;
constexpr double DefenceTextSeconds = 3;
constexpr double DeathEffectSeconds = 2;

void ShakeForDeath(bool ofBoss) {
    const Camera* camera = Camera::Main();
    auto* controller = camera ? camera->GetComponent<CameraController>() : nullptr;
    if (controller && ofBoss)
        controller->Shake(0.75f, 1.5f, 1);
    else if (controller)
        controller->Shake(0.3f, 0.3f, 0.3f);
}

} // namespace

void EnemyView::HealthChanged(int value) {
    // Going from 50 to 35 shows a red 15, and from 35 to 40 a green 5. From 10 to -4 shows
    // nothing, nor does the rise from there to 50. The old value is replaced before the early
    // return, so the next change is measured from the right one.
    const int before = std::exchange(lastHealthChanged_, value);
    // Neither the killing hit, which may pass below 0 on its way there, nor the refill for the next life shows a
    // number.
    if (value <= 0 || before <= 0)
        return;
    const bool isHealed = value > before;
    ShowText(std::to_string(std::abs(before - value)), isHealed ? TextColors::Green : TextColors::Red, NumberSeconds);
    if (isHealed)
        return;
    ShowHit();
    // Reached just by a hit the enemy survives, so one that dies at the first blow has no battle
    // time and sends no event.
    TrySetStartBattleTime();
}

void EnemyView::ShowText(std::string text, Color color, double seconds) {
    ShowFloatingText(DamageValueTemplate, HeadPoint->Position(), std::move(text), color, seconds);
}

void EnemyView::ShowHit() {
    if (auto* rig = Object().GetComponentInChildren<RendererGroup>())
        rig->Blink();
    if (DamageTaken && !DamageTaken->IsActive())
        SceneObjectExtensions::InstantiateInPool(R::template_::DamageTaken(), DamageTaken->Position(),
                                                 DamageTaken->Rotation());
}

void EnemyView::ShowDefence(std::string_view term) {
    ShowText(ScriptLocalization::Get(term), TextColors::Yellow, DefenceTextSeconds);
}

void EnemyView::KnockbackExecuted(const KnockbackCommand& command) {
    // The killing hit's knockback comes after the despawn, and is not for the next life.
    if (!body_ || !Object().IsActiveInHierarchy())
        return;
    // Walking leaves the friction at 0, and without it the enemy would slide on after the push.
    body_->Friction = standingFriction_;
    // The push goes against the facing, wherever the hit came from: a knockback of 2 on an enemy
    // facing right gives -200.
    body_->AddForce({-KnockbackForce * command.Argument * Facing(), 0});
    reelsUntil_ = GameClock().Time() + ReelSeconds;
}

// The order matters. Analytics, loot and the death effect read the name, level, last attacker,
// facing and position of the life that ends, so they come before the scale and the record are
// reset. The despawn is last, when the object is ready for its next life.
void EnemyView::CreatureStateChanged(CreatureState state) {
    if (state != CreatureState::Dead)
        return;
    TrySetEndBattleTime();
    GenerateLoot();
    OnDeath.Raise();
    ShowDeath();
    Object().SetLocalScale(initScale_);
    EnemyController::Instance().InitializeEnemyProperties(Enemy());
    SceneObjectExtensions::Despawn(Object());
}

void EnemyView::TrySetStartBattleTime() {
    if (!battleTime_)
        battleTime_ = GameClock().Time();
}

void EnemyView::TrySetEndBattleTime() {
    // The exchange empties the start time as it reads it, so the next life begins its own battle.
    if (const auto start = std::exchange(battleTime_, std::nullopt)) {
        Analytics::Instance().CustomEvent(
            "EnemyDeath", {{"Name", Enemy().Name()},
                           {"Scene", Object().GetScene().Name},
                           {"BattleTime(s)", static_cast<float>(GameClock().Time() - *start)},
                           {"SceneTime(s)", static_cast<float>(Service<World>().TimeSinceSceneLoad())}});
    }
}

void EnemyView::GenerateLoot() {
    if (!LootTemplate)
        return;
    // An enemy may die without an attacker on record; the gold is then reckoned for level 1 and no
    // luck.
    const CreaturePtr killer = Enemy().LastAttacker();
    const auto gold = AbstractItemController::Instance().CreateGold(Enemy().Level(), killer ? killer->Level() : 1,
                                                                    killer ? killer->Stats().Luck() : 0);
    AbstractItemView::DropGold(gold, Object().Position());
}

void EnemyView::ShowDeath() {
    SceneObject& effect = SceneObjectExtensions::InstantiateInPool(DeathTemplate, Centre());
    Service<Spawner>().DespawnAfter(effect, DeathEffectSeconds);
    // The pieces fly to the side the enemy has its back to. With the centre at height 5 and ground
    // at 2 they get 2 as their floor; with no ground in range they get 5 - 12 = -7.
    if (auto* debris = effect.GetComponent<Debris>())
        debris->Scatter(Object(), -Facing(), FloorBelow(Centre()).value_or(Centre() - Vec2(0, DeepestFloor)).y);
    ShakeForDeath(Enemy().IsBoss());
}

} // namespace zephyrant
