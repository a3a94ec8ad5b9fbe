/*
 * Ties an enemy's scene object to its record and offers the movement, distance and animation calls
 * that a behaviour graph can use. OnCreate gathers the components and pauses the state machine,
 * Bind connects the record's properties and commands to handlers, and AfterBind has the controller
 * fill the record before the machine may start. The facing is held twice, in the record and in the
 * sign of the object's horizontal scale, and Flip changes both together.
 */
#include "creatures/view/EnemyView.h"

#include "creatures/model/EnemyController.h"
#include "creatures/view/TerrainSensors.h"
#include "kits/behaviour/StateMachine.h"
#include "level/SoundPlayer.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/TriggerEvents.h"
#include "platform/scene/TypeBuilder.h"

namespace zephyrant {

ZEPHYRANT_COMPONENT(EnemyView);

namespace {

constexpr float ChargeForce = 2250;

} // namespace

void EnemyView::OnCreate() {
    // Read before any Flip, because death puts this scale back for the object's next life.
    initScale_ = Object().LocalScale();
    body_ = GetComponent<RigidBody>();
    // Move sets the friction to 0 for walking, so the standing value is saved here for stopping
    // and knockback to restore.
    standingFriction_ = body_ ? body_->Friction : 0;
    collider_ = GetComponent<Collider>();
    platformSensor_ = Object().GetComponentInChildren<PlatformChecker>();
    wallSensor_ = Object().GetComponentInChildren<WallChecker>();
    if (!Animator)
        Animator = GetComponent<zephyrant::Animator>();

    // The graph must not act before the record has its numbers.
    if (auto* machine = GetComponent<StateMachine>())
        machine->Pause();
    if (MeleeCollider) {
        MeleeCollider->Object().SetLayer(Layer::EnemyMelee);
        meleeCollider_ = MeleeCollider->GetComponent<Collider>();
        Keep(MeleeCollider->Entered.Subscribe([this](Collider& other) { OnMeleeContact(other); }));
    }
    Object().SetTag("Enemy");
}

std::shared_ptr<ViewModel> EnemyView::FetchViewModel(const std::string& identifier) {
    auto record = ViewOf::FetchViewModel(identifier);
    if (identifier.empty())
        record->Identifier.insert(0, "EnemyView-");
    return record;
}

void EnemyView::Bind() {
    EnemyViewModel& enemy = Enemy();
    BindProperty("CreatureState", enemy.CreatureState, &EnemyView::CreatureStateChanged);
    BindProperty("AttackState", enemy.AttackState, &EnemyView::AttackStateChanged);
    BindProperty("Health", enemy.Health, &EnemyView::HealthChanged);
    // Adds just the sound of a critical hit; the number and the blink come from HealthChanged.
    BindCommand("AddDamage", enemy.AddDamage, [this](const AddDamageCommand& hit) {
        if (hit.Argument.IsCritical)
            PlaySound("Sounds/CriticalHit");
    });
    BindCommand("Parry", enemy.Parry, [this] { ShowDefence("Other/Parry"); });
    BindCommand("Block", enemy.Block, [this] { ShowDefence("Other/Block"); });
    BindCommand("Stun", enemy.Stun, [this] { PlayAnimation("Stun"); });
    BindCommand("Knockback", enemy.Knockback, &EnemyView::KnockbackExecuted);
    BindCommand("Charge", enemy.Charge, [this] { Body().AddForce({ChargeForce * Facing(), 0}); });
}

// The controller is handed nothing but the record, so Name must be in it before the call. A
// machine that does not start by itself is left paused.
void EnemyView::AfterBind() {
    Enemy().Name = Name;
    EnemyController::Instance().InitializeEnemyProperties(Enemy());
    if (auto* machine = GetComponent<StateMachine>(); machine && machine->StartsByItself)
        machine->Start();
}

Vec2 EnemyView::Centre() const {
    return collider_ ? collider_->Bounds().Center() : Object().Position();
}

// Tests a box around the centre, not a circle, with its edges included. With half widths of 3 and
// 1, a point 2.5 across and 0.5 up is within, while one 2.5 across and 1.5 up is not. Without a
// record nothing is within reach.
bool EnemyView::IsWithin(ObservableProperty<Vec3> EnemyViewModel::*halfWidths, Vec2 position) {
    if (!HasViewModel())
        return false;
    const Vec2 distance = glm::abs(Centre() - position);
    const Vec3 limit = (Enemy().*halfWidths)();
    return distance.x <= limit.x && distance.y <= limit.y;
}

// Compares two answers: is the target to the left, and does the enemy face right? Equal answers
// mean it is behind. With the centre at 5 and facing right, a target at 2 gives true and one at 8
// gives false.
bool EnemyView::IsTargetOnOtherSide(Vec2 position) {
    return HasViewModel() && (position.x <= Centre().x) == Enemy().IsFacingRight();
}

void EnemyView::Move(bool startOrStop, float multiplier) {
    if (!HasViewModel())
        return;
    RigidBody& body = Body();
    // Friction holds a standing enemy on a slope, but would eat a walking one's speed.
    body.Friction = startOrStop ? 0 : standingFriction_;
    if (startOrStop) {
        // On a platform the vertical speed is cleared; elsewhere it is kept, so that a walking
        // enemy can still fall. A speed of 3 with a multiplier of 2, facing left, gives -6
        // sideways.
        const bool isOnPlatform = platformSensor_ && platformSensor_->HasPlatforms();
        body.Velocity = {Enemy().Stats().MovingSpeed() * multiplier * Facing(), isOnPlatform ? 0 : body.Velocity.y};
    } else {
        body.Velocity = Vec2(0);
    }
    if (Animator)
        Animator->SetFloat("horizontal", startOrStop ? Facing() : 0);
}

void EnemyView::Flip() {
    // Negating the scale keeps its size. The record must follow in the same call, since Facing
    // reads the record while Launch compares the signs of the scales.
    Object().SetLocalScale(Object().LocalScale() * Vec2(-1, 1));
    Enemy().IsFacingRight = !Enemy().IsFacingRight();
}

void EnemyView::PlayAnimation(std::string_view stateName) {
    if (Animator)
        Animator->Play(stateName);
}

void EnemyView::PlaySound(std::string_view path) {
    RequireComponent<SoundPlayer>().PlaySound(path);
}

} // namespace zephyrant
