/*
 * Turns SDL events into the keys, text, pointers and wheel steps that InputDevices takes. The
 * constructor subscribes to the window's events, and Receive handles keyboard and text itself and
 * offers the rest to the pointer and gamepad handlers, which ignore types they do not list. Update
 * runs apart from the events: it starts the gamepad subsystem and switches text input on and off.
 */
#include "platform/input/WindowInput.h"

#include "platform/base/Application.h"
#include "platform/input/InputDevices.h"
#include "platform/render/Screen.h"
#include "platform/render/WindowEvents.h"

#include <SDL.h>

namespace zephyrant {

namespace {

/// A stick at rest wanders about this far, and one pushed diagonally still reaches the second figure.
constexpr float StickDeadZone = 0.25f;
constexpr float StickFullTravel = 0.7f;
/// Looking for gamepads takes long enough to be kept away from the first picture.
constexpr int GamepadStartFrame = 3;

// Receive casts scancodes straight to Key, so the numbering of the two must agree.
static_assert(static_cast<int>(Key::UpArrow) == SDL_SCANCODE_UP);
// PadKey adds SDL's button number to PadA, so the pad keys must keep SDL's order up to PadRight.
static_assert(static_cast<int>(Key::PadRight) - static_cast<int>(Key::PadA) == SDL_CONTROLLER_BUTTON_DPAD_RIGHT);

// Maps the range between the dead zone and full travel to 0..1. A reading of 16384 is about 0.5,
// which gives (0.5 - 0.25) / 0.45, or about 0.56. Negative readings give 0.
float Travel(int reading) {
    return Clamp01((static_cast<float>(reading) / SDL_JOYSTICK_AXIS_MAX - StickDeadZone) /
                   (StickFullTravel - StickDeadZone));
}

Key PadKey(int button) {
    return static_cast<Key>(static_cast<int>(Key::PadA) + button);
}

// SDL counts y downwards from the top, the devices get it upwards from the bottom: on a screen 720
// high, 100 becomes 620.
Vec2 FromTopLeft(Vec2 pixels) {
    return {pixels.x, Service<Screen>().Size().y - pixels.y};
}

} // namespace

WindowInput::WindowInput(InputDevices& devices)
    : devices_(devices),
      events_(Service<WindowEvents>().Received.Subscribe([this](const SDL_Event& event) { Receive(event); })) {}

WindowInput::~WindowInput() {
    // Balances the start in Update, unless SDL has already been shut down.
    if (hasGamepads_ && SDL_WasInit(SDL_INIT_GAMECONTROLLER))
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void WindowInput::Update(bool isTyping) {
    // Only a window that the player can type into has anybody in front of it.
    if (!SDL_WasInit(SDL_INIT_VIDEO) || !SDL_GetKeyboardFocus())
        return;
    // The counter stops at the start frame, so the subsystem is tried once, even if that fails.
    if (framesWithWindow_ < GamepadStartFrame && ++framesWithWindow_ == GamepadStartFrame) {
        hasGamepads_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
        if (!hasGamepads_)
            Log::Warning("No gamepads: {}", SDL_GetError());
    }
    // Compared with SDL's own state, so SDL is called only when something has to change.
    if (isTyping != (SDL_IsTextInputActive() == SDL_TRUE))
        isTyping ? SDL_StartTextInput() : SDL_StopTextInput();
}

void WindowInput::Receive(const SDL_Event& event) {
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        const SDL_Scancode code = event.key.keysym.scancode;
        const float value = event.type == SDL_KEYDOWN ? 1 : 0;
        // The Back button of Android acts as Escape. Its code lies above the range accepted below,
        // so it is tested first.
        if (code == SDL_SCANCODE_AC_BACK)
            devices_.FeedKey(Key::Escape, value);
        else if (code <= SDL_SCANCODE_RGUI)
            devices_.FeedKey(static_cast<Key>(code), value);
        // SDL sends no text event for Backspace, so it is added to the text here. A held key
        // repeats its key-down event and so erases further.
        if (code == SDL_SCANCODE_BACKSPACE && event.type == SDL_KEYDOWN)
            devices_.FeedText("\b");
        break;
    }
    case SDL_TEXTINPUT:
        devices_.FeedText(event.text.text);
        break;
    default:
        ReceivePointer(event);
        ReceiveGamepad(event);
    }
}

void WindowInput::ReceivePointer(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEMOTION:
        // SDL also makes mouse events out of touches; the finger events below already report
        // those.
        if (event.motion.which != SDL_TOUCH_MOUSEID)
            devices_.FeedPointer(Pointer::MouseId, FromTopLeft({event.motion.x, event.motion.y}), isMouseDown_);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
            // Kept because motion events are fed with the same state.
            isMouseDown_ = event.type == SDL_MOUSEBUTTONDOWN;
            devices_.FeedPointer(Pointer::MouseId, FromTopLeft({event.button.x, event.button.y}), isMouseDown_);
        }
        break;
    case SDL_MOUSEWHEEL:
        devices_.FeedWheel({event.wheel.x, event.wheel.y});
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        // The finger's id is wider than an int, and the mask keeps it in range and not negative.
        // Finger positions run from 0 to 1, so they are scaled to the screen first.
        devices_.FeedPointer(static_cast<int>(event.tfinger.fingerId & INT_MAX),
                             FromTopLeft(Vec2(event.tfinger.x, event.tfinger.y) * Service<Screen>().Size()),
                             event.type != SDL_FINGERUP);
        break;
    }
}

void WindowInput::ReceiveGamepad(const SDL_Event& event) {
    switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
        // Here "which" is a device index, while on removal it is an instance id. Only an opened
        // controller sends buttons and axes.
        SDL_GameControllerOpen(event.cdevice.which);
        break;
    case SDL_CONTROLLERDEVICEREMOVED:
        SDL_GameControllerClose(SDL_GameControllerFromInstanceID(event.cdevice.which));
        // Releases the triggers and stick directions as well as the buttons, so nothing held while
        // unplugging stays pressed.
        for (int button = 0; PadKey(button) <= Key::PadStickDown; ++button)
            devices_.FeedKey(PadKey(button), 0);
        break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        // Later buttons would run into the keys that follow PadRight: button 15 would be PadLT.
        if (event.cbutton.button <= SDL_CONTROLLER_BUTTON_DPAD_RIGHT)
            devices_.FeedKey(PadKey(event.cbutton.button), event.type == SDL_CONTROLLERBUTTONDOWN ? 1 : 0);
        break;
    case SDL_CONTROLLERAXISMOTION:
        // Indexed by SDL's axis number. The empty pairs are the right stick, whose movement goes
        // to Key::None.
        constexpr std::pair<Key, Key> Directions[SDL_CONTROLLER_AXIS_MAX] = {
            {Key::PadStickLeft, Key::PadStickRight},
            {Key::PadStickUp, Key::PadStickDown},
            {},
            {},
            {Key::None, Key::PadLT},
            {Key::None, Key::PadRT},
        };
        if (event.caxis.axis < SDL_CONTROLLER_AXIS_MAX) {
            // Both directions are fed on each event, so a stick flung from left to right releases
            // the left. A reading of -20000 gives about 0.8 to the first key and 0 to the second.
            devices_.FeedKey(Directions[event.caxis.axis].first, Travel(-event.caxis.value));
            devices_.FeedKey(Directions[event.caxis.axis].second, Travel(event.caxis.value));
        }
        break;
    }
}

} // namespace zephyrant
