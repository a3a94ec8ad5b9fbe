#pragma once

#include "kits/mvvm/View.h"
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

/// Lists the screens below ScreensParent in the main menu's root, each for as long as its view lives.
class MainMenuRootView : public ViewOf<MainMenuRootViewModel> {
public:
    Handle<SceneObject> ScreensParent;

    static void Describe(auto& type) {
        View::Describe(type);
        type.Field("ScreensParent", &MainMenuRootView::ScreensParent);
    }

protected:
    std::string DefaultIdentifier() override { return MainMenuRootViewModel::Id; }
    void Bind() override;
};

} // namespace zephyrant
