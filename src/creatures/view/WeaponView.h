#pragma once

#include "creatures/model/AttackDescriptor.h"
#include "items/model/ItemKinds.h"
#include "kits/mvvm/View.h"
#include "platform/physics/ContactListener.h"
#include "platform/scene/Template.h"

namespace zephyrant {

class Animator;

/// The weapon in one of the hero's hands: shows it, and makes its attacks. The first collider on its object is the
/// melee hit zone, which the attack animations switch on.
class WeaponView : public ViewOf<WeaponViewModel>, public ContactListener {
public:
    static constexpr std::string_view LeftName = "WeaponLeftSprite";
    static constexpr std::string_view RightName = "WeaponRightSprite";

    /// Where bullets start. It plays "Fire" at every launch.
    Handle<Animator> FirePoint;
    Template BulletTemplate;
    Template GauntletBulletTemplate;

    static void Describe(auto& type) {
        View::Describe(type);
        type.Field("FirePoint", &WeaponView::FirePoint);
        type.Field("BulletTemplate", &WeaponView::BulletTemplate);
        type.Field("GauntletBulletTemplate", &WeaponView::GauntletBulletTemplate);
        type.Operation("LaunchCrushingWave", &WeaponView::LaunchCrushingWave);
    }

    /// Null for an empty hand.
    WeaponViewModel* Weapon();
    /// Binds to the weapon, or to none, even if it is the one already held.
    void Hold(const WeaponPtr& weapon);

    /// The hero must have a weapon in the left hand.
    void Attack(const AttackDescriptorPtr& descriptor);
    /// Starts a swing, in which each enemy can be hit once.
    void MeleeAttack() { meleeDamagedInstances_.clear(); }
    void LaunchBullet(const AttackDescriptorPtr& descriptor);
    void LaunchCrushingWave();

    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;

protected:
    std::shared_ptr<ViewModel> FetchViewModel(const std::string& identifier) override;
    void Bind() override;

private:
    void ShowSprite();
    Template TemplateFor(const AttackDescriptor& descriptor);
    void PassThroughHero(Collider& bullet);

    Handle<Collider> meleeCollider_;
    std::vector<HandleId> meleeDamagedInstances_;
    AttackDescriptorPtr currentDescriptor_;
    std::vector<Handle<Collider>> parentCollidersCache_;
};

} // namespace zephyrant
