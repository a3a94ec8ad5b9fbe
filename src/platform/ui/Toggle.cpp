/*
 * Stores the value and switches the checkmark to match before SetOn raises the event, so handlers
 * see both updated.
 */
#include "platform/ui/Toggle.h"

#include "platform/scene/TypeBuilder.h"

namespace zephyrant {

ZEPHYRANT_COMPONENT(Toggle);

void Toggle::SetOn(bool isOn) {
    if (isOn == isOn_)
        return;
    SetOnSilently(isOn);
    OnValueChanged.Raise(isOn);
}

void Toggle::SetOnSilently(bool isOn) {
    isOn_ = isOn;
    if (Checkmark)
        Checkmark->SetActive(isOn);
}

} // namespace zephyrant
