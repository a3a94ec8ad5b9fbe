#pragma once

#include "creatures/model/EnemyViewModel.h"
#include "kits/mvvm/View.h"
#include "platform/base/Color.h"
#include "platform/scene/Template.h"

#include <optional>

namespace zephyrant {

class Animator;
class Collider;
class PlatformChecker;
class RigidBody;
class TriggerEvents;
class UniversalBullet;
class WallChecker;

/// An enemy's body in the world: what its behaviour graph can make it do, and how it shows what the rules do to it.
/// The view and its record serve every life of a pooled object.
class EnemyView : public ViewOf<EnemyViewModel> {
public:
    /// Its row of the catalogue.
    std::string Name;
    Template DeathTemplate;
    Template BulletTemplate;
    /// Without one the enemy drops no gold; which it is does not matter.
    Template LootTemplate;
    /// A floating text: a body with a WorldText on its child "Label".
    Template DamageValueTemplate;
    /// Where floating texts appear.
    Handle<SceneObject> HeadPoint;
    /// Where bullets start. An animator on it plays "Fire".
    Handle<SceneObject> FirePoint;
    /// Where hits show, as long as it is inactive.
    Handle<SceneObject> DamageTaken;
    /// The melee zone. Attack animations switch its object on for the moment of the blow.
    Handle<TriggerEvents> MeleeCollider;
    /// By default the one on the enemy's own object.
    Handle<zephyrant::Animator> Animator;
    SceneEvent OnDeath;

    static void Describe(auto& type) {
        ViewOf::Describe(type);
        type.Field("Name", &EnemyView::Name);
        type.Field("DeathTemplate", &EnemyView::DeathTemplate);
        type.Field("BulletTemplate", &EnemyView::BulletTemplate);
        type.Field("LootTemplate", &EnemyView::LootTemplate);
        type.Field("DamageValueTemplate", &EnemyView::DamageValueTemplate);
        type.Field("HeadPoint", &EnemyView::HeadPoint);
        type.Field("FirePoint", &EnemyView::FirePoint);
        type.Field("DamageTaken", &EnemyView::DamageTaken);
        type.Field("MeleeCollider", &EnemyView::MeleeCollider);
        type.Field("Animator", &EnemyView::Animator);
        type.Field("OnDeath", &EnemyView::OnDeath);
    }

    EnemyViewModel& Enemy() { return Model(); }
    void ExecuteAddDamage(Damage hit) { Enemy().AddDamage.Execute(std::move(hit)); }

    /// The middle of its collider, from which all distances are measured.
    Vec2 Centre() const;
    /// 1 when it faces right, otherwise -1.
    float Facing() { return Enemy().IsFacingRight() ? 1.0f : -1.0f; }
    RigidBody& Body() const { return *body_; }
    /// These throw when the enemy has no such sensor.
    PlatformChecker& PlatformSensor() const { return *platformSensor_; }
    WallChecker& WallSensor() const { return *wallSensor_; }

    bool IsInMeleeDistance(Vec2 position) { return IsWithin(&EnemyViewModel::DistanceOfMeleeAttack, position); }
    bool IsInRangeDistance(Vec2 position) { return IsWithin(&EnemyViewModel::DistanceOfRangeAttack, position); }
    bool IsInSightDistance(Vec2 position) { return IsWithin(&EnemyViewModel::DistanceOfSight, position); }
    bool IsTargetOnOtherSide(Vec2 position);
    /// Whether it was knocked back a moment ago.
    bool IsReeling() const { return GameClock().Time() < reelsUntil_; }

    /// Walks the way it faces, at its speed times the multiplier, or stops.
    void Move(bool startOrStop, float multiplier = 1);
    void Flip();
    void PlayAnimation(std::string_view stateName);
    void PlaySound(std::string_view path);

    /// What it aims at; null for nothing.
    void SetTarget(SceneObject* target) { targetTransform_ = target; }
    /// Arms the melee zone for one hit.
    void MeleeAttack(bool playAnimation);
    /// Launches `BulletTemplate` a quarter of a second from now.
    void RangeAttack(bool playAnimation);
    /// A bullet that carries this enemy's hit and faces its way.
    UniversalBullet& Launch(const Template& bulletTemplate, Vec2 position);

    void OnCreate() override;

protected:
    std::shared_ptr<ViewModel> FetchViewModel(const std::string& identifier) override;
    void Bind() override;
    void AfterBind() override;

private:
    bool IsWithin(ObservableProperty<Vec3> EnemyViewModel::*halfWidths, Vec2 position);

    void AttackStateChanged(AttackState state);
    Routine AttackLoop();
    void ActivateMeleeAttack();
    void OnMeleeContact(Collider& other);
    void LaunchBullet();

    void HealthChanged(int value);
    void ShowText(std::string text, Color color, double seconds);
    void ShowHit();
    /// The translation of the term, as the hero's own defences show theirs.
    void ShowDefence(std::string_view term);
    void KnockbackExecuted(const KnockbackCommand& command);
    void CreatureStateChanged(CreatureState state);
    void TrySetStartBattleTime();
    void TrySetEndBattleTime();
    void GenerateLoot();
    void ShowDeath();

    Handle<RigidBody> body_;
    Handle<Collider> collider_;
    Handle<Collider> meleeCollider_;
    Handle<PlatformChecker> platformSensor_;
    Handle<WallChecker> wallSensor_;
    Handle<SceneObject> targetTransform_;
    Vec2 initScale_{1};
    float standingFriction_ = 0;

    bool isMeleeArmed_ = false;
    int lastHealthChanged_ = 0;
    // Game time.
    double nextAttack_ = 0;
    double reelsUntil_ = 0;
    /// When the battle with it began.
    std::optional<double> battleTime_;
};

} // namespace zephyrant
