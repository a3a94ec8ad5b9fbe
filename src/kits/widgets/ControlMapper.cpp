/*
 * Builds one row for each remappable action and lets the player bind new keys in it. A click on a
 * slot's button starts Capture, which holds the input in capture mode until a key is bound, the
 * player cancels or the time runs out. Each change goes to the shared input map, is saved at once
 * and is then shown again by ShowBindings.
 */
#include "kits/widgets/ControlMapper.h"

#include "kits/localization/Localization.h"
#include "kits/widgets/KeyHint.h"
#include "kits/widgets/Localize.h"
#include "platform/input/Input.h"
#include "platform/scene/TypeBuilder.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace zephyrant {

ZEPHYRANT_COMPONENT(ControlMapper);

namespace {

/// After this many real seconds the wait for a key ends by itself, for a player who has only the other device.
constexpr double CaptureSeconds = 6;

std::string TermOf(std::string_view action) {
    return fmt::format("Controls/{}", action);
}

} // namespace

ControlMapper* ControlMapper::Find() {
    // The parent is tested rather than the object itself, because a closed screen is inactive by
    // its own switch.
    for (ControlMapper* mapper : Service<World>().FindComponents<ControlMapper>(true))
        if (const SceneObject* parent = mapper->Object().Parent(); !parent || parent->IsActiveInHierarchy())
            return mapper;
    return nullptr;
}

void ControlMapper::OnCreate() {
    for (const ActionBinding& action : Service<Input>().Map().Actions())
        if (action.IsRemappable())
            AddRow(action.Name);
}

void ControlMapper::OnEnable() {
    ShowBindings();
}

void ControlMapper::OnDisable() {
    EndCapture();
}

void ControlMapper::RestoreDefaults() {
    Service<Input>().Map().RestoreDefaults();
    Service<Input>().SaveBindings();
    ShowBindings();
}

void ControlMapper::AddRow(const std::string& action) {
    SceneObject& row = Row.Instantiate({.Parent = Rows.Get()});
    // ShowBindings finds the row again by this name.
    row.SetName(action);
    row.Require("Name").GetOrAddComponent<Localize>().SetTerm(TermOf(action));
    for (const BindingSlot slot : EnumValues<BindingSlot>()) {
        Button& button = row.Require(EnumName(slot)).RequireComponent<Button>();
        Keep(button.OnClick.Subscribe([this, action, slot] { StartRoutine(Capture(action, slot)); }));
    }
}

void ControlMapper::ShowBindings() const {
    for (const ActionBinding& action : Service<Input>().Map().Actions())
        if (SceneObject* row = Rows->Find(action.Name))
            for (const BindingSlot slot : EnumValues<BindingSlot>())
                row->Require(EnumName(slot)).RequireComponentInChildren<Text>().Value = KeyCaption(action.In(slot));
}

// The action is taken by value, since the routine outlives the click that started it.
Routine ControlMapper::Capture(std::string action, BindingSlot slot) {
    Input& input = Service<Input>();
    const Localization& texts = Service<Localization>();
    const char* question = slot == BindingSlot::Gamepad ? "Controls/PressButton" : "Controls/PressKey";
    PromptText->Value = FillPlaceholders(texts.Translate(question), {texts.Translate(TermOf(action))});
    Prompt->SetActive(true);
    capturing_ = input.Enter(InputMode::Capture);

    const double deadline = GameClock().RealTime() + CaptureSeconds;
    while (!HasReached(GameClock().RealTime(), deadline)) {
        // Waiting first keeps the press that clicked the button from being read as the answer.
        co_await NextFrame();
        const Key key = input.Devices().AnyKeyDown();
        // These cancel before Bind is tried, so neither of the two keys can be bound here.
        if (key == Key::Escape || key == Key::PadStart || input.Devices().GetPointerDown())
            break;
        if (key == Key::None)
            continue;
        if (input.Map().Bind(action, slot, key)) {
            input.SaveBindings();
            ShowBindings();
            break;
        }
        // A refused key leaves the prompt open for another try, but the deadline stays where it
        // was.
        PromptText->Value = FillPlaceholders(texts.Translate("Controls/Refused"), {KeyCaption(key)});
    }
    EndCapture();
}

// Also called by OnDisable, so that closing the screen during a wait gives the input back; there
// may be nothing to end then.
void ControlMapper::EndCapture() {
    capturing_.Dispose();
    if (Prompt)
        Prompt->SetActive(false);
}

} // namespace zephyrant
