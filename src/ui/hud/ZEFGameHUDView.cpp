/*
 * Turns held on-screen buttons into controller input, opens and closes the menu panels, and keeps
 * the game paused while one is open. The time scale is the pause state that the methods share: 0
 * is paused, 1 is running. OnUpdate compares it with the open panels each frame and calls Pause or
 * Unpause, so whoever opens a panel need only activate it. Unpause closes one layer per call and
 * restarts the clock only when there was nothing to close.
 */
#include "ui/hud/ZEFGameHUDView.h"

#include "core/model/SceneFlowService.h"
#include "core/model/SceneNames.h"
#include "kits/widgets/ControlMapper.h"
#include "level/EnableDisable.h"
#include "platform/input/Input.h"
#include "platform/scene/TypeBuilder.h"
#include "platform/ui/FocusScope.h"
#include "platform/ui/UiSystem.h"
#include "quests/model/QuestViewModel.h"
#include "ui/menu/view/SettingsScreenView.h"

namespace zephyrant {

ZEPHYRANT_COMPONENT(ZEFGameHUDView);

namespace {

bool IsHeld(const Handle<CustomButton>& button) {
    return button && button->IsButtonPressed();
}

// With both buttons held the negative one wins: the result is -1, not 0.
float AxisOf(const Handle<CustomButton>& negative, const Handle<CustomButton>& positive) {
    return IsHeld(negative) ? -1.0f : IsHeld(positive) ? 1.0f : 0.0f;
}

} // namespace

void ZEFGameHUDView::KernelLoaded() {
    View::KernelLoaded();
    Keep(Service<Input>().SourceUpdate.Subscribe([this] { GetInputFromButtons(); }));
}

void ZEFGameHUDView::Bind() {
    BindCommand("NextQuest", Model().NextQuest, &ZEFGameHUDView::EnableOrDisablePortalButton);
    BindProperty("SceneName", Model().SceneName, &ZEFGameHUDView::SceneNameChanged);
    EnableOrDisablePortalButton();
}

// Writes each value on every call, so a released button goes back to 0 or false.
void ZEFGameHUDView::GetInputFromButtons() const {
    CustomController* controller = Service<Input>().FindCustomController("TouchController");
    if (!controller)
        return;
    controller->SetAxisValue("Horizontal", AxisOf(Left, Right));
    controller->SetAxisValue("Vertical", AxisOf(Down, Up));
    controller->SetButtonValue("Use", IsHeld(Use));
    controller->SetButtonValue("Jump", IsHeld(Jump));
    controller->SetButtonValue("Heal", IsHeld(Heal));
    controller->SetButtonValue("Fire", IsHeld(Fire));
    controller->SetButtonValue("Ability1", IsHeld(Ability1));
    controller->SetButtonValue("Ability2", IsHeld(Ability2));
    controller->SetButtonValue("Ability3", IsHeld(Ability3));
}

// A dialog inside the HUD's own object does not count as a cover.
bool ZEFGameHUDView::IsCovered() const {
    const FocusScope* top = Service<UiSystem>().TopScope();
    return PrizeWheel->IsActive() || (top && top->Role == FocusRole::Dialog && !top->Object().IsWithin(Object()));
}

void ZEFGameHUDView::OnUpdate() {
    // While covered, the pause and cancel actions are not read here, so they cannot close a panel
    // behind the cover.
    if (IsCovered())
        return GameClock().SetTimeScale(0);

    const Input& input = Service<Input>();
    const bool pauses = input.GetButtonDown("UIMenuPause");
    // One key may work both actions, and must not then close a second panel.
    const bool cancels = input.GetButtonDown("UICancel") && !pauses;
    if (pauses && GameClock().TimeScale() == 1) {
        if (!IsAnyMenuOpen())
            Menu->Object().SetActive(true);
        Pause();
    } else if (pauses) {
        Unpause();
    }

    // Asked afresh, since the branches above may have opened or closed a panel.
    const bool isOpen = IsAnyMenuOpen();
    // With nothing open, Unpause runs each frame, which also lifts the 0 set while the HUD was
    // covered. A cancel that closes the last panel therefore restarts the clock on the next frame.
    if (isOpen && GameClock().TimeScale() != 0)
        Pause();
    else if (!isOpen || (cancels && !Controls->IsOpen()))
        Unpause();
}

void ZEFGameHUDView::Pause() {
    GameClock().SetTimeScale(0);
    SelectAnyMenuButton();
}

void ZEFGameHUDView::Unpause() {
    if (CloseMenus())
        return;
    UiSystem& ui = Service<UiSystem>();
    const SceneObject* selected = ui.Selected();
    if (selected && (selected->IsWithin(Object()) || selected->IsWithin(Controls->Object())))
        ui.Select(nullptr);
    GameClock().SetTimeScale(1);
}

// Closes at most one layer, Controls before Options before the panels, and returns whether it
// closed any.
bool ZEFGameHUDView::CloseMenus() {
    if (Controls->IsOpen())
        Controls->Close();
    else if (Options->IsOpen())
        Options->SetActive(false);
    else if (SceneObject* panel = FirstOpenPanel())
        panel->SetActive(false);
    else
        return false;
    return true;
}

bool ZEFGameHUDView::IsAnyMenuOpen() const {
    return Controls->IsOpen() || Options->IsOpen() || FirstOpenPanel();
}

SceneObject* ZEFGameHUDView::FirstOpenPanel() const {
    // A local handle gives the menu's object an address to stand in the list beside the other
    // panels. Unset panels are skipped.
    const Handle<SceneObject> menu = Menu->Object();
    for (const auto* panel : {&menu, &GameMap, &Inventory, &Abilities, &QuestLog, &Console, &BuySell, &Gamble, &Buy,
                              &Rate, &Tutorial, &Sell})
        if (*panel && (*panel)->IsActive())
            return panel->Get();
    return nullptr;
}

void ZEFGameHUDView::TogglePanel(Handle<SceneObject> panel) {
    // Read before the loop, which may close this very panel; read after it, an open panel would
    // open again.
    const bool wasOpen = panel->IsActive();
    while (CloseMenus()) {
    }
    panel->SetActive(!wasOpen);
}

void ZEFGameHUDView::LeaveToMainMenu() {
    SceneFlowService::Instance().LoadScene(SceneNames::MainMenu);
}

void ZEFGameHUDView::SelectAnyMenuButton() const {
    // A button of the bar that is already selected stays so; otherwise MenuButton takes the
    // selection.
    for (const auto* button : {&QuestLogButton, &AbilitiesButton, &InventoryButton, &MapButton, &MenuButton})
        if ((*button)->IsSelected())
            return;
    MenuButton->Select();
}

void ZEFGameHUDView::SceneNameChanged() {
    Unpause();
    // Unpause leaves the clock alone when it has closed a panel, so the scale is set here too.
    GameClock().SetTimeScale(1);
    EnableOrDisablePortalButton();
}

void ZEFGameHUDView::EnableOrDisablePortalButton() {
    const ZEFGameViewModel& game = Model();
    // The portal is barred only in the Wreckage scene while the first quest is unfinished; an
    // empty quest list does not bar it.
    const bool hasFirstQuestAhead = !game.Quests.IsEmpty() && !game.Quests[0]->Finished();
    if (PortalButton)
        PortalButton->Interactable = !(hasFirstQuestAhead && game.SceneName() == SceneNames::Wreckage);
}

} // namespace zephyrant
