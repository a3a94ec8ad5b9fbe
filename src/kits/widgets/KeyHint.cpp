/*
 * Writes the captions of the keys bound to some actions into a Text. Show rebuilds the whole hint
 * when the component is enabled and whenever the controls or the language change.
 */
#include "kits/widgets/KeyHint.h"

#include "kits/localization/Localization.h"
#include "platform/input/Input.h"
#include "platform/scene/TypeBuilder.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

namespace zephyrant {

ZEPHYRANT_COMPONENT(KeyHint);

std::string KeyCaption(Key key) {
    const Localization& texts = Service<Localization>();
    const std::string term = fmt::format("Keys/{}", KeyName(key));
    // A key without a translated term falls back to its plain label.
    return texts.HasTerm(term) ? texts.Translate(term) : KeyLabel(key);
}

void KeyHint::OnEnable() {
    KeepWhileEnabled(Service<Input>().ControlsChanged.Subscribe([this] { Show(); }));
    KeepWhileEnabled(Service<Localization>().LanguageChanged.Subscribe([this] { Show(); }));
    // Catches up with changes made while it was disabled and not subscribed.
    Show();
}

void KeyHint::Show() const {
    Input& input = Service<Input>();
    const DeviceKind used = input.Devices().LastUsed();
    const bool follows = Device == HintDevice::Current;
    const bool onGamepad = follows ? used == DeviceKind::Gamepad : Device == HintDevice::Gamepad;
    std::string hint;
    for (const std::string& action : Actions)
        if (const Key key = input.Map().ShownKey(action, onGamepad);
            key != Key::None && !(follows && used == DeviceKind::Touch))
            hint += (hint.empty() ? "" : " / ") + KeyCaption(key);
    if (auto* group = GetComponent<CanvasGroup>())
        group->Alpha = hint.empty() ? 0 : 1;
    Object().RequireComponentInChildren<Text>().Value = hint;
}

} // namespace zephyrant
