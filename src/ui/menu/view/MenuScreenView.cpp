/*
 * Wires up the first screen of the main menu. Continue and new game run commands of the view
 * model, settings are requested over the event bus, and exit asks the application to quit. Whether
 * a save can be continued decides both the button that is selected first and the look of the
 * buttons.
 */
#include "ui/menu/view/MenuScreenView.h"

#include "core/model/SettingsService.h"
#include "kits/mvvm/Kernel.h"
#include "platform/scene/TypeBuilder.h"
#include "platform/ui/FocusScope.h"

namespace zephyrant {

ZEPHYRANT_COMPONENT(MenuScreenView);

void MenuScreenView::OnEnable() {
    // The save is asked about only once the kernel has loaded, so a view enabled earlier puts the
    // selection off until then.
    if (Kernel::IsLoaded())
        SelectFirstButton();
    else
        KeepWhileEnabled(Kernel::OnLoaded([this] { SelectFirstButton(); }));
}

void MenuScreenView::SelectFirstButton() const {
    Button& first = *(SettingsService::CanContinue() ? ContinueButton : NewGameButton);
    // An advertisement may take the focus before the menu has had it.
    RequireComponent<FocusScope>().First = first;
    first.Select();
}

void MenuScreenView::Bind() {
    SubScreenView::Bind();
    BindButton(ContinueButton, Model().LoadGame);
    BindButton(NewGameButton, Model().NewGame);
    BindProperty("IsSaveDamaged", Model().IsSaveDamaged,
                 [this](bool isDamaged) { DamagedSaveNotice->SetActive(isDamaged); });
    BindProperty("IsSaveOlder", Model().IsSaveOlder, [this](bool isOlder) { OlderSaveNotice->SetActive(isOlder); });
    ContinueButton->Interactable = SettingsService::CanContinue();
    // Having a save and being able to continue are two questions: with a damaged save the warning
    // is shown although Continue is switched off.
    EraseWarning->SetActive(SettingsService::HasSavedGame());
    if (ContinueButton->Interactable)
        std::swap(ContinueButton->Frame, NewGameButton->Frame);
    KeepWhileBound(SettingsButton->OnClick.Subscribe(
        [] { Publish(RequestMainMenuScreenCommand{typeid(SettingsScreenViewModel)}); }));
    KeepWhileBound(ExitButton->OnClick.Subscribe([] { Application::Current().RequestQuit(); }));
}

} // namespace zephyrant
