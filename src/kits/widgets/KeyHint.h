#pragma once

#include "platform/input/Key.h"
#include "platform/scene/Component.h"

namespace zephyrant {

/// A key's name for the player, in the current language.
std::string KeyCaption(Key key);

enum class HintDevice {
    /// Keyboard or gamepad, whichever was used last. The hint is empty on a touch screen.
    Current,
    Keyboard,
    Gamepad,
};

/// Shows in the Text on or below its object which keys work some actions, as they are bound now. A CanvasGroup on the
/// object is faded out while there are none.
class KeyHint : public Component {
public:
    std::vector<std::string> Actions;
    HintDevice Device = HintDevice::Current;

    static void Describe(auto& type) {
        Component::Describe(type);
        type.Field("Actions", &KeyHint::Actions);
        type.Field("Device", &KeyHint::Device);
    }

    void OnEnable() override;

private:
    void Show() const;
};

} // namespace zephyrant
