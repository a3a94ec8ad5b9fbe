/*
 * Ties selection, pausing and scene events to an object's being switched on and off.
 */
#include "level/EnableDisable.h"

#include "platform/scene/TypeBuilder.h"
#include "platform/ui/UiSystem.h"

namespace zephyrant {

ZEPHYRANT_COMPONENT(EnableDisable);

void EnableDisable::OnEnable() {
    if (DoSelect)
        StartRoutine(SelectLater());
    if (PauseOnEnabled)
        GameClock().SetTimeScale(0);
    OnEnableAction.Raise();
}

void EnableDisable::OnDisable() {
    if (DoSelect && SelectOnDisable)
        Service<UiSystem>().Select(SelectOnDisable.Get());
    OnDisableAction.Raise();
}

Routine EnableDisable::SelectLater() {
    // By then the HUD has made its own selection on pausing.
    constexpr int Frames = 3;
    // Counts frames, not game time, which stands still once OnEnable has set the time scale to 0.
    for (int frame = 0; frame < Frames; ++frame)
        co_await NextFrame();
    if (SelectOnEnable)
        Service<UiSystem>().Select(SelectOnEnable.Get());
}

} // namespace zephyrant
