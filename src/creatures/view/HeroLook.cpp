/*
 * Puts the sprites of worn items on the hero's body parts and hands the weapons to their views.
 * Follow watches each equipment slot, and Watch shows its content at once and again when it
 * changes. Armour goes through Dress, which matches renderers by object name, and weapons go
 * through Arm, which also updates the animator. The subscriptions hold references to the hero and
 * its slots, so StopFollowing must be called before those go away.
 */
#include "creatures/view/HeroLook.h"

#include "creatures/view/WeaponView.h"
#include "items/view/AbstractItemView.h"
#include "platform/animation/Animator.h"
#include "platform/render/SpriteRenderer.h"

namespace zephyrant {

namespace {

constexpr std::string_view HeadPart = "HeadSprite";

Sprite SpriteOf(std::string_view part, const AbstractItemViewModel* item) {
    if (!item)
        return AbstractItemView::LoadSubSprite("EmptyBody", "", part);
    // A helmet is a single picture, so its name needs no part.
    return AbstractItemView::LoadSubSprite(item->ResolveResourcePath(), item->SpriteName(),
                                           part == HeadPart ? "" : part);
}

} // namespace

// A hand whose object is not found by name stays null, yet Follow uses both at once, so the body
// needs a view for each.
HeroLook::HeroLook(SceneObject& body, Handle<Animator> animator) : body_(body), animator_(animator) {
    for (WeaponView* view : body.GetComponentsInChildren<WeaponView>(true)) {
        if (view->Object().Name() == WeaponView::LeftName)
            leftWeapon_ = view;
        else if (view->Object().Name() == WeaponView::RightName)
            rightWeapon_ = view;
    }
}

/// Shows what the slot holds now, and again whenever it holds something else.
template <class Slot, class Handler>
void HeroLook::Watch(const Slot& slot, Handler show) {
    // The slot may notify without holding anything new. The handler keeps the item it showed last
    // and compares, so the same item is not loaded and drawn again.
    subscriptions_ += slot.Subscribe([&slot, show, shown = slot()](const auto&) mutable {
        if (std::exchange(shown, slot()) != slot())
            show(slot());
    });
    show(slot());
}

// Subscriptions are added to those already there, so StopFollowing comes before following again.
void HeroLook::Follow(MyCharacterViewModel& hero) {
    const CreatureEquipmentViewModel& worn = *hero.CreatureEquipment();
    Watch(worn.Armor, [this](const ItemPtr& item) { Dress({"LegRSprite", "LegLSprite", "BodySprite"}, item.get()); });
    Watch(worn.Boots, [this](const ItemPtr& item) { Dress({"FootRSprite", "FootLSprite"}, item.get()); });
    Watch(worn.Helmet, [this](const ItemPtr& item) { Dress({HeadPart}, item.get()); });
    Watch(worn.Shoulders, [this](const ItemPtr& item) {
        Dress({"ArmRSprite", "ArmLSprite", "HandRSprite", "HandLSprite"}, item.get());
    });
    Watch(worn.WeaponLeft, [this, &hero](const WeaponPtr& weapon) { Arm(*leftWeapon_, weapon, hero); });
    Watch(worn.WeaponRight, [this, &hero](const WeaponPtr& weapon) { Arm(*rightWeapon_, weapon, hero); });
    // The left weapon is held afresh when the modifiers change, though the slot itself still has
    // the same weapon, which Watch would pass over.
    subscriptions_ += hero.ViewModifiers.Subscribe(
        [this, &hero](const auto&) { Arm(*leftWeapon_, hero.CreatureEquipment()->WeaponLeft(), hero); });
}

void HeroLook::Dress(std::initializer_list<std::string_view> parts, const AbstractItemViewModel* item) const {
    // Names must match exactly, and each renderer with a listed name gets its sprite. A null item
    // brings the bare body part back.
    for (SpriteRenderer* renderer : body_.GetComponentsInChildren<SpriteRenderer>(true))
        if (const std::string& part = renderer->Object().Name(); std::ranges::count(parts, part) > 0)
            renderer->Sprite = SpriteOf(part, item);
}

void HeroLook::Arm(WeaponView& hand, const WeaponPtr& weapon, const MyCharacterViewModel& hero) const {
    // The animation type comes from the hero as a whole, not from this one weapon, so a change in
    // either hand refreshes it.
    animator_->SetFloat("WeaponAnimationType", static_cast<float>(hero.GetWeaponAnimationType()));
    hand.Hold(weapon);
}

} // namespace zephyrant
