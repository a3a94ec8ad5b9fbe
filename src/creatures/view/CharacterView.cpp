/*
 * Shows the hero in a scene and passes the player's buttons to its record. Input and display meet
 * in the model: ReadButtons executes commands, and the reactions bound in BindReactions play the
 * sounds, animations, texts and forces that follow. OnCreate must have finished before Bind can
 * work. Death is a small cycle of its own, in which Die makes the hero immortal and starts a
 * timer, and Revive reloads the scene and sets the hero alive.
 */
#include "creatures/view/CharacterView.h"

#include "abilities/strategies/AbilityStrategies.h"
#include "core/model/SceneFlowService.h"
#include "core/model/ScriptLocalization.h"
#include "creatures/view/HeroLook.h"
#include "creatures/view/StatusTexts.h"
#include "creatures/view/WeaponView.h"
#include "engine/extensions/SceneObjectExtensions.h"
#include "engine/resources/R.h"
#include "items/view/AbstractItemView.h"
#include "kits/platformer/PlatformerCharacter.h"
#include "kits/reactive/Timers.h"
#include "level/SoundPlayer.h"
#include "platform/animation/Animator.h"
#include "platform/online/Analytics.h"
#include "platform/scene/TypeBuilder.h"
#include "platform/scene/World.h"

namespace zephyrant {

ZEPHYRANT_COMPONENT(CharacterView);

namespace {

constexpr float WalkSpeed = 7; // units/s at a MovingSpeed of 1
constexpr float ForcePerKnockback = 2;
constexpr double LevelUpSeconds = 3;
constexpr double SecondsDead = 3;
// The place in this list plus 1 is the ability slot, so the order matters.
constexpr std::array AbilityActions{"Ability1", "Ability2", "Ability3"};

// Held as a service, so Instance can reach the view without a search of the scene; the view
// created last replaces the one before.
struct CurrentHeroView {
    Handle<CharacterView> View;
};

} // namespace

// Defined here, where the types behind the unique_ptr members are complete, as destroying them
// requires.
CharacterView::CharacterView() = default;
CharacterView::~CharacterView() = default;

CharacterView* CharacterView::Instance() {
    return Service<CurrentHeroView>().View.Get();
}

void CharacterView::OnCreate() {
    Service<CurrentHeroView>().View = this;
    character_ = RequireComponent<PlatformerCharacter>();
    // The sound player may be missing, so PlaySound and PlaySoundClip check for it and stay silent
    // without one.
    soundPlayer_ = Object().GetComponentInChildren<SoundPlayer>();
    infoMarker_ = Object().Require("InfoObject").RequireComponent<Animator>();
    useMarker_ = Object().Require("ActiveObject");
    useMarker_->SetActive(false);
    statusTexts_ = std::make_unique<StatusTexts>(TextTemplate, HeadPoint);
    look_ = std::make_unique<HeroLook>(Object(), HeroAnimator);
    // Set last, since Bind and Unbind take it as the sign that everything above succeeded.
    strategies_ = std::make_unique<AbilityStrategies>(Object().Require("AbilityStrategies"));
}

void CharacterView::Bind() {
    if (!strategies_)
        throw std::runtime_error("the hero could not be set up");
    MyCharacterViewModel& hero = Model();
    BindReactions(hero);
    if (std::ranges::count(Unbound, "CreatureEquipment") == 0)
        look_->Follow(hero);
    strategies_->Bind(*this, hero);
    // The hero's record outlives the scene, so it may arrive still attacking with the button long
    // released.
    StopAttackUnlessHeld();

    // Asks for the whole maximum and not for the gap: with 5 health of 20 the command carries 20.
    if (hero.Health() < hero.Stats().MaxHealth())
        hero.AddHealth.Execute(hero.Stats().MaxHealth());
    if (hero.Energy() < hero.Stats().MaxEnergy())
        hero.AddEnergy.Execute(hero.Stats().MaxEnergy());
}

void CharacterView::BindReactions(MyCharacterViewModel& hero) {
    // Captures the event by reference, so it raises OnBlock or OnParry itself and not a copy.
    const auto announce = [this](const char* term, const SceneEvent& event) {
        return [this, term, &event] {
            SetStatus(ScriptLocalization::Get(term), TextColors::Yellow);
            event.Raise();
        };
    };
    BindCommand("AddDamage", hero.AddDamage, &CharacterView::AddDamageExecuted);
    BindCommand("Charge", hero.Charge, &CharacterView::ChargeExecuted);
    BindCommand("Block", hero.Block, announce("Other/Block", OnBlock));
    BindCommand("Parry", hero.Parry, announce("Other/Parry", OnParry));
    BindProperty("Health", hero.Health, &CharacterView::HealthChanged);
    BindProperty("CreatureState", hero.CreatureState, &CharacterView::CreatureStateChanged);
    BindCommand("Attack", hero.Attack, &CharacterView::AttackExecuted);
    BindCommand("Knockback", hero.Knockback, &CharacterView::KnockbackExecuted);
    BindCommand("PickupItem", hero.PickupItem, [this] { PlaySound("Sounds/PickUpLoot"); });
    BindProperty("HasDoubleJump", hero.HasDoubleJump, [this](bool has) { character_->SetNumberOfJumps(has ? 2 : 1); });
    // A factor of 1.5 gives 10.5 units a second.
    BindProperty("MovingSpeed", hero.Stats().MovingSpeed,
                 [this](float factor) { character_->SetWalkSpeed(WalkSpeed * factor); });
    BindCommand("ShowNotification", hero.ShowNotification,
                [this](const ShowNotificationCommand& command) { SetStatus(command.Argument, TextColors::Yellow); });
    BindCommand("ThrowItem", hero.ThrowItem, &CharacterView::ThrowItemExecuted);
    BindCommand("PlaySound", hero.PlaySound, [this](const PlaySoundCommand& command) { PlaySound(command.Argument); });
    BindCommand("PlayInfo", hero.PlayInfo,
                [this](const PlayInfoCommand& command) { infoMarker_->Play(command.Argument); });
    BindCommand("AddLevel", hero.AddLevel, &CharacterView::AddLevelExecuted);
}

void CharacterView::Unbind() {
    if (!strategies_)
        return;
    look_->StopFollowing();
    strategies_->Unbind();
    statusTexts_->DropWaiting();
    // A hero who leaves the scene while dead must not stay immortal in the next.
    if (std::exchange(revival_, {}))
        Model().CreatureState = CreatureState::Alive;
}

void CharacterView::OnUpdate() {
    if (!IsBound() || Model().CreatureState() == CreatureState::Dead || GameClock().TimeScale() <= 0)
        return;
    FollowFacing();
    ReadButtons();
}

/// Late, so that even a press of one frame gets its attack; and paused or not, so that no release is lost.
void CharacterView::OnLateUpdate() {
    if (IsBound())
        StopAttackUnlessHeld();
}

void CharacterView::FollowFacing() {
    const bool isFacingRight = character_->IsFacingRight();
    if (Model().IsFacingRight() == isFacingRight)
        return;
    Model().IsFacingRight = isFacingRight;
    TransformExtensions::SetScaleX(*useMarker_, isFacingRight ? 1 : -1);
}

void CharacterView::ReadButtons() {
    MyCharacterViewModel& hero = Model();
    if (GetButtonDown("Fire"))
        hero.StartAttack.Execute();
    if (GetButtonDown("Heal"))
        hero.Heal.Execute();
    // At most one ability a frame: with Ability2 and Ability3 pressed together, slot 2 wins.
    const auto pressed = std::ranges::find_if(AbilityActions, [](const char* name) { return GetButtonDown(name); });
    if (pressed != AbilityActions.end())
        hero.ExecuteAbility.Execute(static_cast<int>(pressed - AbilityActions.begin()) + 1);
}

// Looks at whether the button is down and not for the moment of its release, so a release during a
// pause or a change of scene is still noticed.
void CharacterView::StopAttackUnlessHeld() {
    if (Model().AttackState() == AttackState::Attack && !GetButton("Fire"))
        Model().StopAttack.Execute();
}

void CharacterView::AttackExecuted(const AttackCommand& command) {
    MyCharacterViewModel& hero = Model();
    // The weapon is hidden with the body while the hero lies dead.
    if (!hero.CreatureEquipment()->WeaponLeft() || !HeroSprites->IsActive())
        return;
    const WeaponAnimationType style = hero.GetWeaponAnimationType();
    const bool shoots = style == WeaponAnimationType::Rifle || style == WeaponAnimationType::Gauntlet;
    if (shoots && hero.AttackState() == AttackState::Attack)
        PlaySound("Sounds/Hero/HeroShot");

    // The command's own descriptor comes first, then the hero's override, then the shared default.
    const AttackDescriptorPtr descriptor = command.Argument ? command.Argument : hero.DefaultAttackDescriptor();
    HeroAnimator->SetFloat("AttackRate", hero.Stats().AttackRate());
    HeroAnimator->Play(descriptor->AnimationOverride.empty() ? "Attack" : descriptor->AnimationOverride);
    look_->LeftWeapon().Attack(descriptor);
}

void CharacterView::AddDamageExecuted() {
    PlaySoundClip(R::sound::DamageTaken());
    if (Model().CreatureState() != CreatureState::Dead && DamageTaken && !DamageTaken->IsActive())
        SceneObjectExtensions::InstantiateInPool(R::template_::DamageTaken(), DamageTaken->Position(),
                                                 DamageTaken->Rotation());
}

void CharacterView::ChargeExecuted() {
    character_->StartDash();
    HeroAnimator->Play("ChargeAbility");
}

void CharacterView::KnockbackExecuted(const KnockbackCommand& command) {
    // A positive argument pushes the way the hero faces: 3 gives a force of 6 when facing right
    // and -6 when facing left.
    const float forwards = Model().IsFacingRight() ? 1 : -1;
    character_->SetHorizontalForce(forwards * ForcePerKnockback * command.Argument);
}

void CharacterView::ThrowItemExecuted(const ThrowItemCommand& command) {
    AbstractItemView::Drop(LootTemplate, command.Argument, Object().Position());
}

void CharacterView::AddLevelExecuted() {
    // Several levels may come from one gain of experience. The first lights the effect and sets
    // its timer, and the rest find it active and add none.
    if (LevelUpFireWork->IsActive())
        return;
    LevelUpFireWork->SetActive(true);
    // The effect may be gone with its scene after three seconds, hence the check.
    CallAfter(LevelUpSeconds, [effect = LevelUpFireWork] {
        if (effect)
            effect->SetActive(false);
    });
}

// Going from 20 to 15 shows a red 5 and raises OnHurt; going back shows a green 5 and plays the
// heal animation; an unchanged value shows a yellow 0.
void CharacterView::HealthChanged(int health) {
    // Stored before the early return, so that the next difference is right. Changes to or from 0
    // stay silent, which covers death and the refill after it.
    const int previous = std::exchange(lastHealthChanged_, health);
    if (health <= 0 || previous <= 0)
        return;
    const int lost = previous - health;
    SetStatus(std::to_string(std::abs(lost)), lost > 0   ? TextColors::Red
                                              : lost < 0 ? TextColors::Green
                                                         : TextColors::Yellow);
    if (lost > 0)
        OnHurt.Raise();
    else if (lost < 0)
        HealObject->Play("Heal");
}

// Immortal matches neither branch, so the assignment at the top of Die does not start this again.
void CharacterView::CreatureStateChanged(CreatureState state) {
    if (state == CreatureState::Dead)
        Die();
    else if (state == CreatureState::Alive)
        DeathObject->SetActive(false);
}

void CharacterView::Die() {
    Model().CreatureState = CreatureState::Immortal;
    // Bleeding goes on in the dead, and must not kill them a second time.
    if (revival_)
        return;
    HeroSprites->SetActive(false);
    DeathObject->SetActive(true);
    character_->Condition = CharacterCondition::Dead;
    ReportDeath();
    // A pending revival also marks the hero as dead for this view: Die checks it above, and Unbind
    // when the view lets go of the hero.
    revival_ = Timers::After(SecondsDead, [this] { Revive(); });
}

void CharacterView::ReportDeath() {
    AnalyticsData entries{{"Level", Model().Level()},
                          {"Scene", Object().GetScene().Name},
                          {"SceneTime(s)", static_cast<float>(Service<World>().TimeSinceSceneLoad())}};
    if (const CreaturePtr killer = Model().LastAttacker(); killer && !killer->Name().empty())
        entries.emplace_back("Killer", killer->Name());
    Analytics::Instance().CustomEvent("Death", entries);
}

void CharacterView::Revive() {
    // This runs inside the timer's own callback, so the timer is let go first.
    revival_.Detach();
    character_->Condition = CharacterCondition::Normal;
    SceneFlowService::Instance().ReloadScene();
    Model().CreatureState = CreatureState::Alive;
}

void CharacterView::SetUsableObjectIntersections(int count) {
    // The count is kept even when there is no marker to show it.
    usableObjectIntersections_ = count;
    if (useMarker_)
        useMarker_->SetActive(count > 0);
}

void CharacterView::SetStatus(std::string text, Color color) {
    statusTexts_->Add(std::move(text), color);
}

void CharacterView::PlaySound(const std::string& path) {
    if (soundPlayer_)
        soundPlayer_->PlaySound(path);
}

void CharacterView::PlaySoundClip(const AudioClip& clip) {
    if (soundPlayer_)
        soundPlayer_->PlaySoundClip(clip);
}

} // namespace zephyrant
