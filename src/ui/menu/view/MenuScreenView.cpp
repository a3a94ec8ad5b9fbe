#include "ui/menu/view/MenuScreenView.h"

#include "core/model/SettingsService.h"
#include "kits/mvvm/Kernel.h"
#include "platform/scene/TypeBuilder.h"

namespace zephyrant {

ZEPHYRANT_COMPONENT(MenuScreenView);

void MenuScreenView::OnEnable() {
    if (Kernel::IsLoaded())
        SelectFirstButton();
    else
        KeepWhileEnabled(Kernel::OnLoaded([this] { SelectFirstButton(); }));
}

void MenuScreenView::SelectFirstButton() const {
    (SettingsService::HasSavedGame() ? ContinueButton : NewGameButton)->Select();
}

void MenuScreenView::Bind() {
    SubScreenView::Bind();
    BindButton(ContinueButton, Model().LoadGame);
    BindButton(NewGameButton, Model().NewGame);
    BindProperty("IsSaveDamaged", Model().IsSaveDamaged,
                 [this](bool isDamaged) { DamagedSaveNotice->SetActive(isDamaged); });
    ContinueButton->Interactable = SettingsService::HasSavedGame();
    EraseWarning->SetActive(ContinueButton->Interactable);
    if (ContinueButton->Interactable)
        std::swap(ContinueButton->Frame, NewGameButton->Frame);
    KeepWhileBound(SettingsButton->OnClick.Subscribe(
        [] { Publish(RequestMainMenuScreenCommand{typeid(SettingsScreenViewModel)}); }));
    KeepWhileBound(ExitButton->OnClick.Subscribe([] { Application::Current().RequestQuit(); }));
}

} // namespace zephyrant
