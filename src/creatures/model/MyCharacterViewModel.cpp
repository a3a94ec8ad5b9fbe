/*
 * Finds the hero's one record, sets up its fixed parts and answers questions about the weapons in
 * hand. Gold passes through the PickupResource command rather than straight into the purse, so
 * whoever follows that command learns of it, and saving and loading are left to SavedHero.
 */
#include "creatures/model/MyCharacterViewModel.h"

#include "creatures/model/SavedHero.h"
#include "items/model/ItemControllers.h"
#include "kits/mvvm/Container.h"
#include "platform/base/Application.h"

namespace zephyrant {

MyCharacterViewModel& MyCharacterViewModel::Instance() {
    return Service<Container>().Require<MyCharacterViewModel>(Id);
}

MyCharacterViewModel::MyCharacterViewModel()
    : GameResources(std::make_shared<zephyrant::GameResources>()), LastAttack(GameClock().WallTime()),
      ComboModifier(std::make_shared<PropertiesModifier>(
          PropertiesModifier{.Name = "AttackRate", .PropertiesModifierType = PropertiesModifierType::Add})) {}

void MyCharacterViewModel::AddGold(int amount) {
    PickupResource.Execute(GameResourceController::CreateResource(GameResourceType::Gold, amount));
}

const AttackDescriptorPtr& MyCharacterViewModel::DefaultAttackDescriptor() const {
    return AttackDescriptorOverride() ? AttackDescriptorOverride() : AttackDescriptor::DefaultInstance();
}

// A left weapon alone, or a two-handed one whatever the right hand holds, gives its own style; any
// other pair counts as ShieldSword. With the left hand empty the right decides, and None means
// bare hands.
WeaponAnimationType MyCharacterViewModel::GetWeaponAnimationType() const {
    const WeaponPtr& left = CreatureEquipment()->WeaponLeft();
    const WeaponPtr& right = CreatureEquipment()->WeaponRight();
    if (!left)
        return right ? right->WeaponAnimationType() : WeaponAnimationType::None;
    if (right && left->WeaponType() != WeaponType::TwoHand)
        return WeaponAnimationType::ShieldSword;
    return left->WeaponAnimationType();
}

bool MyCharacterViewModel::CanBlock() const {
    return IsWeaponOfType(CreatureEquipment()->WeaponRight(), WeaponType::RightHand);
}

void MyCharacterViewModel::Write(SerializerStream& stream) const {
    SavedHero::Write(*this, stream);
}

void MyCharacterViewModel::Read(const SerializerStream& stream) {
    SavedHero(stream).Restore(*this);
}

} // namespace zephyrant
