/*
 * Declares the controllers that prepare the main menu's view models. The controllers of the single
 * screens build on SubScreenController and so share its Close handling, while the root's
 * controller adds nothing to its template base.
 */
#pragma once

#include "kits/mvvm/Controller.h"
#include "ui/menu/model/MenuViewModels.h"

namespace zephyrant {

class MainMenuRootController : public ControllerOf<MainMenuRootViewModel> {};

class SubScreenController : public ControllerOf<SubScreenViewModel> {
protected:
    void Initialize(ViewModel& record) override;
};

class MenuScreenController : public ControllerOf<MenuScreenViewModel, SubScreenController> {
protected:
    void Initialize(ViewModel& record) override;

private:
    static void NewGame();
    static void LoadGame(MenuScreenViewModel& screen);
};

class SettingsScreenController : public ControllerOf<SettingsScreenViewModel, SubScreenController> {
protected:
    void Initialize(ViewModel& record) override;
};

} // namespace zephyrant
