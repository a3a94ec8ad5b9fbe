/*
 * Checks each frame whether the settings panel or the remapping screen is open, and switches two
 * groups of controls to match. A group is touched only when its state has to change.
 */
#include "ui/menu/view/MainMenuNavigationHack.h"

#include "kits/widgets/ControlMapper.h"
#include "platform/input/Input.h"
#include "platform/scene/TypeBuilder.h"
#include "platform/ui/UiSystem.h"
#include "ui/menu/view/SettingsScreenView.h"

namespace zephyrant {

ZEPHYRANT_COMPONENT(MainMenuNavigationHack);

namespace {

/// Whether that was a change.
bool SwitchAll(const std::vector<Handle<Selectable>>& controls, bool enabled) {
    // The first control speaks for the whole group, so the group must be switched only as one.
    // With the first already in the wanted state, the others are not looked at.
    if (controls.empty() || controls.front()->IsEnabled() == enabled)
        return false;
    for (const Handle<Selectable>& control : controls)
        control->SetEnabled(enabled);
    return true;
}

} // namespace

void MainMenuNavigationHack::OnUpdate() {
    if (!Controls)
        Controls = ControlMapper::Find();
    const bool isRemapping = Controls && Controls->IsOpen();
    // While remapping is open, the cancel key must not close the settings beneath it as well.
    if (Service<Input>().GetButtonDown("UICancel") && !isRemapping && Settings->IsOpen())
        Settings->SetActive(false);
    if (Settings->SettingsPanel)
        SwitchAll(Level1Selectables, !Settings->SettingsPanel->IsActive());
    // SwitchAll stands first because it has to run when remapping opens, too. It is true only in
    // the frame of a change, so the selection moves once and not every frame.
    if (SwitchAll(Level2Selectables, !isRemapping) && !isRemapping)
        Service<UiSystem>().Select(OptionsFirstSelectable.Get());
}

} // namespace zephyrant
