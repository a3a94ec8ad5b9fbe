#pragma once

#include "core/model/GameCommands.h"
#include "kits/mvvm/ObservableList.h"
#include "kits/mvvm/ObservableProperty.h"
#include <typeindex>

namespace zephyrant {

struct CloseCommand : CommandBase {};
struct ApplyCommand : CommandBase {};
struct DefaultCommand : CommandBase {};

/// The exact class of a screen's view model, or none.
using ScreenType = std::optional<std::type_index>;

/// On the EventBus: show the main menu's screen of that kind.
struct RequestMainMenuScreenCommand {
    zephyrant::ScreenType ScreenType;
};

/// One screen of the main menu.
class SubScreenViewModel : public ViewModel {
public:
    ObservableProperty<bool> IsActive;
    /// Returns to the menu screen.
    CommandSignal<CloseCommand> Close{*this};

    static void Describe(auto& type) {
        type.Field("IsActive", &SubScreenViewModel::IsActive);
        type.Command("Close", &SubScreenViewModel::Close);
    }

    void Write(SerializerStream& stream) const override;
    void Read(const SerializerStream& stream) override;
};

class MenuScreenViewModel : public SubScreenViewModel {
public:
    /// Set when LoadGame found a save that cannot be read, and stayed in the menu.
    ObservableProperty<bool> IsSaveDamaged;
    /// Set while Continue would take up the save before the newest, which could not be read.
    ObservableProperty<bool> IsSaveOlder;

    CommandSignal<NewGameCommand> NewGame{*this};
    CommandSignal<LoadGameCommand> LoadGame{*this};

    using BaseRecord = SubScreenViewModel;
    static void Describe(auto& type) {
        type.Transient("IsSaveDamaged", &MenuScreenViewModel::IsSaveDamaged);
        type.Transient("IsSaveOlder", &MenuScreenViewModel::IsSaveOlder);
        type.Command("NewGame", &MenuScreenViewModel::NewGame);
        type.Command("LoadGame", &MenuScreenViewModel::LoadGame);
    }
};

class SettingsScreenViewModel : public SubScreenViewModel {
public:
    /// 0 to 1. It is neither heard nor stored until Apply.
    ObservableProperty<float> Volume;
    /// Empty: the game takes whatever size its window has.
    ObservableList<std::string> AvailableResolutions;

    CommandSignal<ApplyCommand> Apply{*this};
    CommandSignal<DefaultCommand> Default{*this};

    using BaseRecord = SubScreenViewModel;
    static void Describe(auto& type) {
        type.Field("Volume", &SettingsScreenViewModel::Volume);
        type.Transient("AvailableResolutions", &SettingsScreenViewModel::AvailableResolutions);
        type.Command("Apply", &SettingsScreenViewModel::Apply);
        type.Command("Default", &SettingsScreenViewModel::Default);
    }

    void Write(SerializerStream& stream) const override;
    void Read(const SerializerStream& stream) override;
};

/// The screens of the main menu, and which kind of them is to be shown. One record for the whole run.
class MainMenuRootViewModel : public ViewModel {
public:
    /// Its name in the container.
    static constexpr const char* Id = "MainMenuRoot";

    ObservableProperty<ScreenType> CurrentScreenType;
    ObservableList<std::shared_ptr<SubScreenViewModel>> Screens;

    static void Describe(auto& type) {
        type.Transient("CurrentScreenType", &MainMenuRootViewModel::CurrentScreenType);
        type.Field("Screens", &MainMenuRootViewModel::Screens);
    }

    void Write(SerializerStream& stream) const override;
    void Read(const SerializerStream& stream) override;
};

} // namespace zephyrant
