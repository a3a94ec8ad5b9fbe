#include "play/player/Tutorial.h"

#include "core/model/ScriptLocalization.h"
#include "core/view/GlobalGameService.h"
#include "play/player/Visit.h"

namespace zephyrant::player {
namespace {

namespace Terms = ScriptLocalization::Tutorial;

constexpr double ReadingSeconds = 1;

void Read(Hands& hands, ScriptLocalization::Term instruction) {
    Hands::LetGo();
    hands.WaitUntil([&] { return GlobalGameService::MessageText() == instruction(); }, instruction.Key);
    hands.Wait(ReadingSeconds);
}

/// The three steps that ask for a weapon in hand and an ability in a slot are met by the starting kit, and never show.
void LearnPanels(Hands& hands) {
    Read(hands, Terms::InventoryTutorial);
    hands.Click("InventoryButton");
    Read(hands, Terms::SelectWeaponTutorial);
    hands.Click("Inventory/Slot0");
    hands.Click("Inventory/Helmet");
    Read(hands, Terms::OpenAbilitiesTutorial);
    hands.Click("AbilitiesButton");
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
    try {
        hands.Click("WorldMapContent/Village");
    } catch (const VisitEnded&) {
        // As intended.
    }
}

} // namespace zephyrant::player
