#pragma once

#include "platform/input/Input.h"
#include "platform/ui/UiProbe.h"
#include "platform/ui/UiSystem.h"

namespace zephyrant {

/// Runs the frames that a press and its release take, and those in which a panel that it opens takes the focus.
inline void SettleUi() {
    for (int frame = 0; frame < ClickFrames + 3; ++frame)
        Application::Current().RunFrame(1.0 / 60);
}

inline void Click(std::string_view pathEnd) {
    ClickControl(pathEnd);
    SettleUi();
}

inline void Tap(Key key) {
    Service<Input>().Devices().FeedKeyTap(key);
    SettleUi();
}

/// The name of the selected object; empty for none.
inline std::string SelectedName() {
    const SceneObject* selected = Service<UiSystem>().Selected();
    return selected ? selected->Name() : "";
}

} // namespace zephyrant
