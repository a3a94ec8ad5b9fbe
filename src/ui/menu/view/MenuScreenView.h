#pragma once

#include "ui/menu/view/SubScreenView.h"

namespace zephyrant {

/// New game, continue, settings and exit. It stays in sight behind the settings.
class MenuScreenView : public ViewOf<MenuScreenViewModel, SubScreenView> {
public:
    Handle<Button> NewGameButton, ContinueButton, SettingsButton, ExitButton;
    /// Optional. The scene gives it its action.
    Handle<Button> MoreGamesButton;
    /// Shown while there is a saved game for a new one to erase.
    Handle<SceneObject> EraseWarning;
    /// Shown when the saved game turns out to be unreadable.
    Handle<SceneObject> DamagedSaveNotice;
    /// Shown while the save offered is the one before the newest, which could not be read.
    Handle<SceneObject> OlderSaveNotice;

    static void Describe(auto& type) {
        SubScreenView::Describe(type);
        type.Field("NewGameButton", &MenuScreenView::NewGameButton);
        type.Field("ContinueButton", &MenuScreenView::ContinueButton);
        type.Field("SettingsButton", &MenuScreenView::SettingsButton);
        type.Field("ExitButton", &MenuScreenView::ExitButton);
        type.Field("MoreGamesButton", &MenuScreenView::MoreGamesButton);
        type.Field("EraseWarning", &MenuScreenView::EraseWarning);
        type.Field("DamagedSaveNotice", &MenuScreenView::DamagedSaveNotice);
        type.Field("OlderSaveNotice", &MenuScreenView::OlderSaveNotice);
    }

    void OnEnable() override;

protected:
    void Bind() override;

private:
    /// With a saved game that is "Continue", so that a press made out of habit erases nothing.
    void SelectFirstButton() const;
};

} // namespace zephyrant
