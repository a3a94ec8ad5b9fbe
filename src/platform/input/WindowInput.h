#pragma once

#include "platform/base/Subscription.h"

union SDL_Event;

namespace zephyrant {

class InputDevices;

/// Feeds the window's events to the devices, and opens gamepads as they are plugged in.
class WindowInput {
public:
    explicit WindowInput(InputDevices& devices);
    ~WindowInput();

    /// Once a frame.
    void Update(bool isTyping);

private:
    void Receive(const SDL_Event& event);
    void ReceivePointer(const SDL_Event& event);
    void ReceiveGamepad(const SDL_Event& event);

    InputDevices& devices_;
    bool isMouseDown_ = false;
    int framesWithWindow_ = 0;
    bool hasGamepads_ = false;
    Subscription events_;
};

} // namespace zephyrant
