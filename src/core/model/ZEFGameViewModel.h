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

    static void Describe(auto& type) {
        using Root = ZEFGameViewModel;
        type.Field("Player", &Root::Player);
        type.Field("SceneName", &Root::SceneName);
        type.Field("ZEFGameType", &Root::ZEFGameType);
        type.Field("LastKilled", &Root::LastKilled);
        type.Field("IsTutorialCompleted", &Root::IsTutorialCompleted);
        type.Field("Enemies", &Root::Enemies);
        type.Field("Quests", &Root::Quests);
        type.Field("GameMaps", &Root::GameMaps);
        type.Command("LoadVillageScene", &Root::LoadVillageScene);
        type.Command("LoadBattleScene", &Root::LoadBattleScene);
        type.Command("LoadMainMenu", &Root::LoadMainMenu);
        type.Command("NextQuest", &Root::NextQuest);
    }

    /// The whole state as one record. A saved game is not this, but what SettingsService picks from it.
    void Write(SerializerStream& stream) const override;
    void Read(const SerializerStream& stream) override;
};

} // namespace zephyrant
