#pragma once

#include "kits/mvvm/KernelComponent.h"

namespace zephyrant {

class ControlMapper;
class Selectable;
class SettingsScreenView;

/// Closes the main menu's settings on "UICancel", and switches off the controls of whatever lies under the open screen.
class MainMenuNavigationHack : public KernelComponent {
public:
    Handle<SettingsScreenView> Settings;
    /// Looked up when it is not set.
    Handle<ControlMapper> Controls;
    /// Off while the settings are shown.
    std::vector<Handle<Selectable>> Level1Selectables;
    /// Off while the remapping screen is open.
    std::vector<Handle<Selectable>> Level2Selectables;
    /// Selected when the remapping screen closes.
    Handle<SceneObject> OptionsFirstSelectable;

    static void Describe(auto& type) {
        KernelComponent::Describe(type);
        type.Field("Settings", &MainMenuNavigationHack::Settings);
        type.Field("Controls", &MainMenuNavigationHack::Controls);
        type.Field("Level1Selectables", &MainMenuNavigationHack::Level1Selectables);
        type.Field("Level2Selectables", &MainMenuNavigationHack::Level2Selectables);
        type.Field("OptionsFirstSelectable", &MainMenuNavigationHack::OptionsFirstSelectable);
    }

    void OnUpdate() override;
};

} // namespace zephyrant
