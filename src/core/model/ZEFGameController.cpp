/*
 * Links the root record to the hero, the quests and the locations, then opens quests one after
 * another within a group. A group is a run of neighbouring quests with the same code, so the order
 * of the list decides what opens. The NextQuest command opens one more of a group on request.
 */
#include "core/model/ZEFGameController.h"

#include "core/model/GameMapController.h"
#include "creatures/model/MyCharacterViewModel.h"
#include "kits/mvvm/Container.h"
#include "platform/base/Application.h"
#include "platform/base/Strings.h"
#include "quests/model/QuestViewModel.h"

namespace zephyrant {

namespace {

void NextQuest(ZEFGameViewModel& game, const std::string& code) {
    for (const auto& quest : game.Quests)
        if (quest->Code() == code && !quest->IsAvailable() && !quest->Finished()) {
            quest->IsAvailable = true;
            return;
        }
}

} // namespace

void ZEFGameController::Initialize(ViewModel& record) {
    ControllerOf::Initialize(record);
    auto& game = static_cast<ZEFGameViewModel&>(record);
    const Container& container = Service<Container>();
    game.NextQuest.SetHandler([&game](const NextQuestCommand& command) { NextQuest(game, command.Argument); });
    game.Player = Share(MyCharacterViewModel::Instance());
    for (const auto& quest : container.ResolveAll<QuestViewModel>())
        game.Quests.Add(quest);
    for (const auto& location : container.Require<GameMapController>().AllMaps())
        game.GameMaps.Add(location);
    // Needs the quests added above; on an empty list it would open nothing.
    ResetQuestAvailability(game);
}

void ZEFGameController::ResetQuestAvailability(ZEFGameViewModel& game) {
    std::string group;
    // Starts true so that a first quest with an empty code, which matches the empty group, still
    // opens unless it is finished.
    bool isPreviousFinished = true;
    for (const auto& quest : game.Quests) {
        const bool startsGroup = !EqualsIgnoreCase(quest->Code(), group);
        // With finished, unfinished, unfinished in one group, the first two open and the third
        // waits.
        const bool opens = startsGroup || (isPreviousFinished && !quest->Finished());
        group = quest->Code();
        isPreviousFinished = quest->Finished();
        if (opens && !quest->IsAvailable())
            quest->IsAvailable = true;
    }
}

} // namespace zephyrant
