#pragma once

#include "core/view/ZEFGameView.h"
#include "ui/hud/HudWidgets.h"

namespace zephyrant {

class ControlMapper;
class EnableDisable;
class SettingsScreenView;

/// The root of the HUD. It feeds the on-screen buttons to the input actions, and it owns the time scale: the game
/// stands still exactly while one of its panels is open.
class ZEFGameHUDView : public GameRootView {
public:
    Handle<Button> PortalButton;
    Handle<CustomButton> Up, Down, Left, Right, Use, Jump, Heal, Fire, Ability1, Ability2, Ability3;
    Handle<Button> QuestLogButton, AbilitiesButton, InventoryButton, MapButton, MenuButton;
    Handle<SceneObject> Console, QuestLog, Abilities, Inventory, GameMap, Tutorial, Gamble, BuySell, Buy, Rate, Sell;
    /// Holds the game while it is shown, and goes by itself.
    Handle<SceneObject> PrizeWheel;
    Handle<EnableDisable> Menu;
    Handle<SettingsScreenView> Options;
    Handle<ControlMapper> Controls;

    static void Describe(auto& type) {
        using Hud = ZEFGameHUDView;
        GameRootView::Describe(type);
        type.Field("PortalButton", &Hud::PortalButton);
        type.Field("Up", &Hud::Up);
        type.Field("Down", &Hud::Down);
        type.Field("Left", &Hud::Left);
        type.Field("Right", &Hud::Right);
        type.Field("Use", &Hud::Use);
        type.Field("Jump", &Hud::Jump);
        type.Field("Heal", &Hud::Heal);
        type.Field("Fire", &Hud::Fire);
        type.Field("Ability1", &Hud::Ability1);
        type.Field("Ability2", &Hud::Ability2);
        type.Field("Ability3", &Hud::Ability3);
        type.Field("QuestLogButton", &Hud::QuestLogButton);
        type.Field("AbilitiesButton", &Hud::AbilitiesButton);
        type.Field("InventoryButton", &Hud::InventoryButton);
        type.Field("MapButton", &Hud::MapButton);
        type.Field("MenuButton", &Hud::MenuButton);
        type.Field("Console", &Hud::Console);
        type.Field("QuestLog", &Hud::QuestLog);
        type.Field("Abilities", &Hud::Abilities);
        type.Field("Inventory", &Hud::Inventory);
        type.Field("GameMap", &Hud::GameMap);
        type.Field("Tutorial", &Hud::Tutorial);
        type.Field("Gamble", &Hud::Gamble);
        type.Field("BuySell", &Hud::BuySell);
        type.Field("Buy", &Hud::Buy);
        type.Field("Rate", &Hud::Rate);
        type.Field("Sell", &Hud::Sell);
        type.Field("PrizeWheel", &Hud::PrizeWheel);
        type.Field("Menu", &Hud::Menu);
        type.Field("Options", &Hud::Options);
        type.Field("Controls", &Hud::Controls);
        type.Operation("Pause", &Hud::Pause);
        type.Operation("Unpause", &Hud::Unpause);
        type.Operation("TogglePanel", &Hud::TogglePanel);
        type.Operation("LeaveToMainMenu", &Hud::LeaveToMainMenu);
    }

    void Pause();
    /// Closes one panel or, with none open, lets the game run.
    void Unpause();
    /// Closes the first open panel, in a fixed order. False when there was none.
    bool CloseMenus();
    bool IsAnyMenuOpen() const;
    /// Opens a panel in place of those that are open, or closes it if it is one of them.
    void TogglePanel(Handle<SceneObject> panel);
    static void LeaveToMainMenu();

    void KernelLoaded() override;
    void OnUpdate() override;

protected:
    void Bind() override;

private:
    void GetInputFromButtons() const;
    /// By a screen that is not the HUD's to close: the prize wheel, or one of the outside services' such as an
    /// advertisement.
    bool IsCovered() const;
    /// Of the panels that are plain objects.
    SceneObject* FirstOpenPanel() const;
    void SelectAnyMenuButton() const;
    void SceneNameChanged();
    void EnableOrDisablePortalButton();
};

} // namespace zephyrant
