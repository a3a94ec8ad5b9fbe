/*
 * Draws the weapon held in one hand and turns the hero's attacks into melee hits or pooled
 * bullets. Binding redraws the sprite and closes the hit zone. Attack keeps the descriptor, then
 * either starts a fresh swing or launches a bullet. Melee damage comes later, in OnTriggerEnter,
 * which works it out from the descriptor kept by Attack, while a bullet is given its damage at
 * launch.
 */
#include "creatures/view/WeaponView.h"

#include "abilities/strategies/HammerStrategies.h"
#include "core/view/GlobalGameService.h"
#include "creatures/model/MyCharacterViewModel.h"
#include "creatures/view/EnemyView.h"
#include "engine/extensions/SceneObjectExtensions.h"
#include "items/view/AbstractItemView.h"
#include "kits/pooling/Spawner.h"
#include "level/UniversalBullet.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/TypeBuilder.h"

namespace zephyrant {

ZEPHYRANT_COMPONENT(WeaponView);

WeaponViewModel* WeaponView::Weapon() {
    return HasViewModel() ? &Model() : nullptr;
}

void WeaponView::Hold(const WeaponPtr& weapon) {
    SetViewModel(weapon);
    if (!weapon)
        Rebind();
}

std::shared_ptr<ViewModel> WeaponView::FetchViewModel(const std::string& identifier) {
    // A hand stays empty unless the scene describes a weapon for it.
    return OverrideViewModel ? ViewOf::FetchViewModel(identifier) : nullptr;
}

void WeaponView::OnCreate() {
    meleeCollider_ = GetComponent<Collider>();
    // Off until an attack animation switches it on, since OnTriggerEnter hurts an enemy only while
    // it is enabled.
    if (meleeCollider_)
        meleeCollider_->SetEnabled(false);
}

void WeaponView::Bind() {
    ShowSprite();
    // A weapon changed in mid-swing must not leave the old swing's hit zone open.
    if (meleeCollider_)
        meleeCollider_->SetEnabled(false);
}

void WeaponView::ShowSprite() {
    auto* renderer = GetComponent<SpriteRenderer>();
    if (!renderer)
        return;
    // Cleared first, so that an empty hand or an empty name draws nothing instead of the former
    // sprite.
    renderer->Sprite = {};
    const WeaponViewModel* weapon = Weapon();
    if (!weapon)
        return;

    std::string_view sheet = weapon->ResolveResourcePath();
    // A two-hand weapon fills both slots but is drawn once.
    const bool isShown = Object().Name() != RightName || weapon->WeaponType() == WeaponType::RightHand;
    std::string name = isShown ? weapon->SpriteName() : "";
    // The loop runs to the end, so the last modifier for this object wins. It also replaces an
    // empty name, so the hidden right slot of a two-hand weapon is drawn after all if a modifier
    // names it.
    for (const ViewModifierPtr& modifier : MyCharacterViewModel::Instance().ViewModifiers) {
        if (modifier->Name == Object().Name()) {
            sheet = modifier->Atlas;
            name = modifier->Sprite;
        }
    }
    if (!name.empty())
        renderer->Sprite = AbstractItemView::LoadSubSprite(sheet, name);
}

void WeaponView::Attack(const AttackDescriptorPtr& descriptor) {
    currentDescriptor_ = descriptor;
    // The descriptor's type comes first. None falls back to the left-hand weapon, whichever hand
    // this view shows.
    WeaponAttackType type = descriptor->AttackTypeOverride;
    if (type == WeaponAttackType::None)
        type = MyCharacterViewModel::Instance().CreatureEquipment()->WeaponLeft()->WeaponAttackType();

    if (type == WeaponAttackType::Melee)
        MeleeAttack();
    else if (type == WeaponAttackType::Range)
        LaunchBullet(descriptor);
}

void WeaponView::OnTriggerEnter(Collider& other) {
    auto* enemy = other.GetComponent<EnemyView>();
    if (!enemy || !meleeCollider_ || !meleeCollider_->IsEnabled())
        return;
    // One enemy closes the zone, even one that was hit before. If an animation opens it twice in a
    // swing and the same enemy is touched both times, the first contact stores its id and hurts
    // it, and the second finds the id and does no damage.
    meleeCollider_->SetEnabled(false);
    if (std::ranges::count(meleeDamagedInstances_, enemy->Id()) > 0)
        return;
    meleeDamagedInstances_.push_back(enemy->Id());
    enemy->ExecuteAddDamage(
        MyCharacterViewModel::Instance().CalculateTotalDamage(WeaponAttackType::Melee, currentDescriptor_));
}

Template WeaponView::TemplateFor(const AttackDescriptor& descriptor) {
    if (!descriptor.BulletTemplateOverride.empty())
        return GlobalGameService::GetResource<Template>(descriptor.BulletTemplateOverride, Res::Template);
    const WeaponViewModel* weapon = Weapon();
    // An empty hand is no gauntlet, so it gets BulletTemplate.
    const bool isGauntlet = weapon && weapon->WeaponAnimationType() == WeaponAnimationType::Gauntlet;
    return isGauntlet ? GauntletBulletTemplate : BulletTemplate;
}

void WeaponView::LaunchBullet(const AttackDescriptorPtr& descriptor) {
    // An override moves only the start of the bullet: FirePoint still plays the animation below,
    // so it has to be set either way.
    SceneObject& start = descriptor->FirePointOverride ? *descriptor->FirePointOverride : FirePoint->Object();
    SceneObject& object = SceneObjectExtensions::InstantiateInPool(TemplateFor(*descriptor), start.Position());
    auto& bullet = object.RequireComponent<UniversalBullet>();
    MyCharacterViewModel& hero = MyCharacterViewModel::Instance();

    // Negating the scale mirrors the bullet and keeps its size: 1.5 becomes -1.5.
    if (hero.IsFacingRight() != bullet.IsFacingRight)
        TransformExtensions::SetScaleX(object, -object.LocalScale().x);
    if (descriptor->IsBulletChild)
        object.SetParent(&start);
    if (descriptor->BulletLifeTime > 0)
        Service<Spawner>().DespawnAfter(object, descriptor->BulletLifeTime);
    FirePoint->Play("Fire");
    bullet.Damage = hero.CalculateTotalDamage(WeaponAttackType::Range, descriptor);
    PassThroughHero(object.RequireComponent<Collider>());
}

void WeaponView::PassThroughHero(Collider& bullet) {
    // Gathered at the first launch and then reused: the colliders of this object and its children,
    // and those directly on each ancestor, but not on an ancestor's other children. The handles
    // are tested below because a collider may have gone since.
    if (parentCollidersCache_.empty()) {
        std::ranges::copy(Object().GetComponentsInChildren<Collider>(), std::back_inserter(parentCollidersCache_));
        for (const SceneObject* parent = Object().Parent(); parent; parent = parent->Parent())
            std::ranges::copy(parent->GetComponents<Collider>(), std::back_inserter(parentCollidersCache_));
    }
    for (const Handle<Collider>& own : parentCollidersCache_)
        if (own)
            Service<Physics>().IgnoreCollision(*own, bullet);
}

// Goes straight to LaunchBullet, so the descriptor kept for melee damage stays as it was.
void WeaponView::LaunchCrushingWave() {
    MyCharacterViewModel::Instance().PlaySound.Execute("Sounds/HeavyBoss");
    LaunchBullet(CrushingWaveStrategy::AttackDescriptor());
}

} // namespace zephyrant
