#pragma once

#include "creatures/model/MyCharacterViewModel.h"
#include "platform/base/Handle.h"

namespace zephyrant {

class Animator;
class SceneObject;
class WeaponView;

/// Keeps the hero's body dressed in what the hero wears, and the weapons in its hands.
class HeroLook {
public:
    /// Finds the body parts and weapon views below `body` by their objects' names.
    HeroLook(SceneObject& body, Handle<Animator> animator);

    void Follow(MyCharacterViewModel& hero);
    void StopFollowing() { subscriptions_.Dispose(); }
    WeaponView& LeftWeapon() const { return *leftWeapon_; }

private:
    template <class Slot, class Handler>
    void Watch(const Slot& slot, Handler show);
    void Dress(std::initializer_list<std::string_view> parts, const AbstractItemViewModel* item) const;
    void Arm(WeaponView& hand, const WeaponPtr& weapon, const MyCharacterViewModel& hero) const;

    SceneObject& body_;
    Handle<Animator> animator_;
    Handle<WeaponView> leftWeapon_;
    Handle<WeaponView> rightWeapon_;
    Subscriptions subscriptions_;
};

} // namespace zephyrant
