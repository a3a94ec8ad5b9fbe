/*
 * Small helpers for the interface: a shortcut that activates a button, a font size shared by a
 * group of texts, and sounds. UiSounds hears of controls through UiSystem's signals while it is
 * enabled, and of pauses by watching the time scale.
 */
#include "ui/hud/HudWidgets.h"

#include "platform/audio/Audio.h"
#include "platform/input/Input.h"
#include "platform/scene/TypeBuilder.h"
#include "platform/ui/FocusScope.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"

namespace zephyrant {

ZEPHYRANT_COMPONENT(CustomButton);
ZEPHYRANT_COMPONENT(ButtonShortcut);
ZEPHYRANT_COMPONENT(ConsistantTextSize);
ZEPHYRANT_COMPONENT(CustomLabel);
ZEPHYRANT_COMPONENT(UiSounds);

void ButtonShortcut::OnUpdate() {
    if (!Service<Input>().GetButtonDown(Action))
        return;
    UiSystem& ui = Service<UiSystem>();
    // No scope on top leaves the shortcut working; a top scope in the Dialog role blocks it.
    if (const FocusScope* top = ui.TopScope(); !top || top->Role != FocusRole::Dialog)
        ui.Activate(RequireComponent<Button>());
}

void ConsistantTextSize::ApplySizes(const std::vector<Handle<Text>>& texts) {
    constexpr float Unlimited = 1000;
    float size = Unlimited;
    for (const Handle<Text>& text : texts) {
        // Lifts the limit that an earlier size would set, so that the layout reports what fits.
        // Fits of 32, 24 and 28 give all three texts 24.
        text->Size = Unlimited;
        size = std::min(size, text->Layout().FontSize());
    }
    for (const Handle<Text>& text : texts)
        text->Size = size;
}

void UiSounds::OnEnable() {
    UiSystem& ui = Service<UiSystem>();
    KeepWhileEnabled(ui.Activating.Subscribe([](const Selectable& control) {
        if (!dynamic_cast<const CustomButton*>(&control))
            PlayOneShot("Sounds/Button");
    }));
    KeepWhileEnabled(ui.Navigated.Subscribe([] { PlayOneShot("Sounds/Select"); }));
}

void UiSounds::OnLateUpdate() {
    const bool isPaused = GameClock().TimeScale() == 0;
    // The exchange stores this frame's state and returns the last one, so a sound plays just on
    // the frame where a pause starts or ends.
    if (std::exchange(wasPaused_, isPaused) != isPaused)
        PlayOneShot(isPaused ? "Sounds/PanelOpen" : "Sounds/PanelClose");
}

} // namespace zephyrant
