#pragma once

#include "core/model/GameCommands.h"
#include "core/model/GameMapViewModel.h"
#include "kits/mvvm/ObservableList.h"

namespace zephyrant {

class AbstractCreatureViewModel;
class MyCharacterViewModel;
class QuestViewModel;

enum class ZEFGameType { Battle, Village, MainMenu };

/// The root of the game's state: one record for the whole run.
class ZEFGameViewModel : public ViewModel {
public:
    /// Its name in the container.
    static constexpr const char* Id = "ZEFGame";

    static ZEFGameViewModel& Instance();

    ObservableProperty<std::shared_ptr<MyCharacterViewModel>> Player;
    ObservableProperty<std::string> SceneName;
    ObservableProperty<zephyrant::ZEFGameType> ZEFGameType;
    WeakProperty<AbstractCreatureViewModel> LastKilled;
    /// Nothing is saved until it is.
    ObservableProperty<bool> IsTutorialCompleted;

    /// The enemies of the current battle. A kill is the removal of one that is not alive.
    ObservableList<std::shared_ptr<AbstractCreatureViewModel>> Enemies;
    /// In the catalogue's order.
    ObservableList<std::shared_ptr<QuestViewModel>> Quests;
    ObservableList<std::shared_ptr<GameMapViewModel>> GameMaps;

    /// Opens the next quest of a group.
    CommandSignal<NextQuestCommand> NextQuest{*this};
    // These three have no rule.
    CommandSignal<LoadVillageSceneCommand> LoadVillageScene{*this};
    CommandSignal<LoadBattleSceneCommand> LoadBattleScene{*this};
    CommandSignal<LoadMainMenuCommand> LoadMainMenu{*this};
};

} // namespace zephyrant
