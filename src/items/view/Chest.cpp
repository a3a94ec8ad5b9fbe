/*
 * Plays the opening animation and drops the loot at DropPoint when a character uses the chest. An
 * empty LootName means gold, rolled from the chest's level and the hero's level and luck; any
 * other name is looked up in the item catalogue.
 */
#include "items/view/Chest.h"

#include "creatures/view/CharacterView.h"
#include "items/model/AbstractItemController.h"
#include "items/view/AbstractItemView.h"
#include "level/ActiveObject.h"
#include "platform/animation/Animator.h"
#include "platform/scene/TypeBuilder.h"

namespace zephyrant {

ZEPHYRANT_COMPONENT(Chest);

void Chest::OnEnable() {
    auto& used = RequireComponent<ActiveObject>().CharacterAction;
    // GenerateLoot keeps no record of earlier openings: how often the chest pays out rests with
    // the ActiveObject alone.
    KeepWhileEnabled(used.Subscribe([this](CharacterView* character) { GenerateLoot(character); }));
}

void Chest::GenerateLoot(CharacterView* character) {
    if (!character)
        return;
    // The animator is optional. It plays before the loot is looked up, so a chest with an unknown
    // LootName still opens, then logs an error and drops nothing.
    if (auto* animator = Object().GetComponentInChildren<Animator>())
        animator->Play("Open");
    auto& factory = AbstractItemController::Instance();
    if (LootName.empty()) {
        const MyCharacterViewModel& hero = character->MyCharacter();
        AbstractItemView::DropGold(factory.CreateGold(ChestLevel, hero.Level(), hero.Stats().Luck()),
                                   DropPoint->Position());
    } else if (const ItemPtr item = factory.CreateItem(LootName)) {
        AbstractItemView::Drop(LootTemplate, item, DropPoint->Position());
    } else {
        Log::Error("{}: the item catalogue has no \"{}\"", Object().Path(), LootName);
    }
}

} // namespace zephyrant
