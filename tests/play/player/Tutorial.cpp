/*
 * Works through the tutorial as a fixed script in which an instruction is awaited, read and then
 * obeyed. Read holds the script back until the expected message shows, so the order of the calls
 * has to match the order of the game's messages. One Visit spans it all and does the looting,
 * fighting and talking through RunErrands.
 */
#include "play/player/Tutorial.h"

#include "core/model/ScriptLocalization.h"
#include "core/view/GlobalGameService.h"
#include "creatures/model/MyCharacterViewModel.h"
#include "items/model/ItemKinds.h"
#include "play/player/Visit.h"

namespace zephyrant::player {
namespace {

namespace Terms = ScriptLocalization::Tutorial;

constexpr double ReadingSeconds = 1;

void Read(Hands& hands, ScriptLocalization::Term instruction) {
    // The controls are released first, so that no held key moves the hero while the message is
    // awaited.
    Hands::LetGo();
    hands.WaitUntil([&] { return GlobalGameService::MessageText() == instruction(); }, instruction.Key);
    hands.Wait(ReadingSeconds);
}

/// The slot of the inventory's button for the first weapon in the backpack.
std::string WeaponSlot() {
    const auto& backpack = MyCharacterViewModel::Instance().Backpack;
    // Slots count from zero: a first weapon in the fourth place gives "Inventory/Slot3".
    for (std::size_t slot = 0; slot < backpack.Count(); ++slot)
        if (dynamic_cast<const WeaponViewModel*>(backpack[slot].get()))
            return "Inventory/Slot" + std::to_string(slot);
    throw Stuck("no weapon in the backpack to equip");
}

void LearnPanels(Hands& hands) {
    Read(hands, Terms::InventoryTutorial);
    hands.Click("InventoryButton");
    Read(hands, Terms::SelectWeaponTutorial);
    hands.Click(WeaponSlot());
    Read(hands, Terms::EquipmentTutorial);
    hands.Click("Inventory/WeaponLeft");
    Read(hands, Terms::OpenAbilitiesTutorial);
    hands.Click("AbilitiesButton");
    Read(hands, Terms::BuyAbilitiesTutorial);
    hands.Click("AbilitiesMenu/PowerShot");
    Read(hands, Terms::SelectAbilitiesTutorial);
    hands.Click("AbilitiesMenu/Ability1");
}

} // namespace

void FollowTutorial(Hands& hands, std::uint64_t seed) {
    Visit visit(hands, seed);
    Read(hands, Terms::MoveTutorial);
    hands.Press("Right");
    Read(hands, Terms::JumpTutorial);
    hands.Press("Jump");
    Read(hands, Terms::LootTutorial);
    visit.RunErrands();
    LearnPanels(hands);
    Read(hands, Terms::CombatTutorial);
    hands.ClosePanels();
    visit.RunErrands();
    Read(hands, Terms::HealTutorial);
    hands.Press("Heal");
    Read(hands, Terms::OpenQuestLogTutorial);
    hands.Click("QuestlogButton");
    Read(hands, Terms::TalkTutorial);
    hands.ClosePanels();
    visit.RunErrands();
    Read(hands, Terms::OpenGameMapTutorial);
    hands.Click("PortalButton");
    Read(hands, Terms::TravelTutorial);
    // Travelling removes the hero's body, at which the visit's Watch throws from within the frame
    // that passes. Only this click is covered; a visit that ends earlier passes on to the caller.
    try {
        hands.Click("WorldMapContent/Village");
    } catch (const VisitEnded&) {
        // As intended.
    }
}

} // namespace zephyrant::player
