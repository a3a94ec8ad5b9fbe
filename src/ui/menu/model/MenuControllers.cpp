/*
 * Gives the commands of the menu's view models their handlers when a record is initialized. The
 * menu and settings controllers run SubScreenController's part first, so their screens also get
 * the Close handler, which asks for the menu screen over the event bus. Saves and volume go
 * through SettingsService, and scene changes through SceneFlowService.
 */
#include "ui/menu/model/MenuControllers.h"

#include "core/model/SceneFlowService.h"
#include "core/model/SceneNames.h"
#include "core/model/SettingsService.h"

namespace zephyrant {

void SubScreenController::Initialize(ViewModel& record) {
    ControllerOf::Initialize(record);
    static_cast<SubScreenViewModel&>(record).Close.SetHandler([](const CloseCommand&) {
        Service<EventBus>().Publish(RequestMainMenuScreenCommand{typeid(MenuScreenViewModel)});
    });
}

void MenuScreenController::Initialize(ViewModel& record) {
    ControllerOf<MenuScreenViewModel, SubScreenController>::Initialize(record);
    auto& screen = static_cast<MenuScreenViewModel&>(record);
    screen.NewGame.SetHandler([](const NewGameCommand&) { NewGame(); });
    screen.LoadGame.SetHandler([&screen](const LoadGameCommand&) { LoadGame(screen); });
    screen.IsSaveOlder = SettingsService::IsOlderSave();
    // Told at once, not only once Continue has been tried.
    screen.IsSaveDamaged = SettingsService::HasSavedGame() && !SettingsService::CanContinue();
}

void MenuScreenController::NewGame() {
    SettingsService::ClearGame();
    SceneFlowService::Instance().LoadScene(SceneNames::StartingMovie);
}

void MenuScreenController::LoadGame(MenuScreenViewModel& screen) {
    // The flag is written on success too, so a good load clears what an earlier failed one had
    // set. The scene changes only after the load has succeeded.
    screen.IsSaveDamaged = !SettingsService::LoadGame();
    if (!screen.IsSaveDamaged())
        SceneFlowService::Instance().LoadScene(SceneNames::Village);
}

void SettingsScreenController::Initialize(ViewModel& record) {
    ControllerOf<SettingsScreenViewModel, SubScreenController>::Initialize(record);
    auto& screen = static_cast<SettingsScreenViewModel&>(record);
    screen.Apply.SetHandler([&screen](const ApplyCommand&) { SettingsService::SetVolume(screen.Volume()); });
    // Default changes the record alone, so full volume takes effect only when Apply follows.
    screen.Default.SetHandler([&screen](const DefaultCommand&) { screen.Volume = 1; });
    screen.Volume = SettingsService::Volume();
}

} // namespace zephyrant
