/*
 * Raises scene events from a key or button press, or from a call that gives an index.
 */
#include "level/EventSources.h"

#include "platform/input/Input.h"
#include "platform/scene/TypeBuilder.h"

namespace zephyrant {

ZEPHYRANT_COMPONENT(KeyboardAction);
ZEPHYRANT_COMPONENT(EventExecuter);

void KeyboardAction::OnUpdate() {
    auto& input = Service<Input>();
    if (Key == Key::None ? input.GetAnyButtonDown() : input.Devices().GetKeyDown(Key))
        Action.Raise();
}

void EventExecuter::InvokeEvent(int index) {
    // The signed size lets a signed index be compared without conversion.
    if (index >= 0 && index < std::ssize(Event))
        Event[index].Do.Raise();
}

} // namespace zephyrant
