#pragma once

#include "kits/mvvm/View.h"
#include "platform/scene/Template.h"
#include "platform/ui/Button.h"
#include "ui/menu/model/MenuViewModels.h"

namespace zephyrant {

/// The base of the main menu's screens. Each makes a view model of its own.
class SubScreenView : public ViewOf<SubScreenViewModel> {
public:
    Handle<Button> CloseButton;

    static void Describe(auto& type) {
        View::Describe(type);
        type.Field("CloseButton", &SubScreenView::CloseButton);
    }

protected:
    void Bind() override;
    virtual void IsActiveChanged(bool /*isActive*/) {}

    /// Lets the button, if the scene has it, execute a command.
    template <class Command>
    void BindButton(const Handle<Button>& button, CommandSignal<Command>& signal) {
        if (button)
            KeepWhileBound(button->OnClick.Subscribe([&signal] { signal.Execute(); }));
    }
};

/// Keeps the root's screens and the views below ScreensParent in step: a screen is listed for as long as its view
/// lives, and one that is listed without a view is given one until it is taken off the list.
class MainMenuRootView : public ViewOf<MainMenuRootViewModel> {
public:
    Handle<SceneObject> ScreensParent;
    /// Whether the views that the scene has placed bring their screens into the list.
    bool ScreensViewFirst = true;
    /// The views to make, by kind of screen.
    Template MenuScreen, SettingsScreen;

    static void Describe(auto& type) {
        View::Describe(type);
        type.Field("ScreensParent", &MainMenuRootView::ScreensParent);
        type.Field("ScreensViewFirst", &MainMenuRootView::ScreensViewFirst);
        type.Field("MenuScreen", &MainMenuRootView::MenuScreen);
        type.Field("SettingsScreen", &MainMenuRootView::SettingsScreen);
    }

protected:
    std::string DefaultIdentifier() override { return MainMenuRootViewModel::Id; }
    void Bind() override;

private:
    using ScreenPtr = std::shared_ptr<SubScreenViewModel>;

    SubScreenView* FindView(const ScreenPtr& screen) const;
    void MakeView(const ScreenPtr& screen);
    void DelistWith(SubScreenView& view);
};

} // namespace zephyrant
