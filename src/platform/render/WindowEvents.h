#pragma once

#include "platform/base/Event.h"

union SDL_Event;

namespace zephyrant {

/// How the platform's input layer hears the window. A service; tests may raise the event themselves.
struct WindowEvents {
    /// Every event, before the frame that it belongs to. Mouse positions are in the screen's pixels, y down.
    Event<const SDL_Event&> Received;
};

} // namespace zephyrant
