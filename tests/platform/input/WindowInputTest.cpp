/*
 * Raises SDL events on WindowEvents, runs frames, and checks how the input service turns them into
 * axes, buttons and pointers. Send raises a hand-made event directly, while Pump passes on what
 * SDL itself queued, which the virtual gamepad needs.
 */
#include "platform/input/Input.h"
#include "platform/render/WindowEvents.h"
#include "support/ApplicationTest.h"

#include <SDL.h>

namespace zephyrant {
namespace {

class WindowInputTest : public ApplicationTest {
protected:
    void Send(const SDL_Event& event) {
        Service<WindowEvents>().Received.Raise(event);
        RunFrames();
    }

    /// Passes on what SDL has to report, as the window does.
    void Pump() {
        // Drains the whole queue before running frames, so a button and an axis that change
        // together are seen together.
        for (SDL_Event event; SDL_PollEvent(&event);)
            Service<WindowEvents>().Received.Raise(event);
        RunFrames();
    }

    // Bound while the fixture is constructed, so the base class must have the service ready by
    // then. No test here restarts the application.
    Input& Actions = Service<Input>();
};

TEST_F(WindowInputTest, AGamepadThatIsPulledOutLetsGoOfEverything) {
    // 5000 of 32767 is about 0.15 of the stick's travel and must still read as exactly 0.
    Send({.caxis = {.type = SDL_CONTROLLERAXISMOTION, .axis = SDL_CONTROLLER_AXIS_LEFTX, .value = 5000}});
    EXPECT_EQ(Actions.GetAxis("Horizontal"), 0) << "a stick at rest wanders";
    // SDL counts a stick pushed up as negative, so -32768 has to become +1.
    Send({.caxis = {.type = SDL_CONTROLLERAXISMOTION, .axis = SDL_CONTROLLER_AXIS_LEFTY, .value = -32768}});
    Send({.caxis = {.type = SDL_CONTROLLERAXISMOTION, .axis = SDL_CONTROLLER_AXIS_TRIGGERRIGHT, .value = 32767}});
    Send({.cbutton = {.type = SDL_CONTROLLERBUTTONDOWN, .button = SDL_CONTROLLER_BUTTON_X}});
    EXPECT_EQ(Actions.GetAxis("Vertical"), 1);
    EXPECT_TRUE(Actions.GetButton("Fire") && Actions.GetButton("Ability3"));

    // No release events come first: the removal alone must clear the stick, the trigger and the
    // button.
    Send({.cdevice = {.type = SDL_CONTROLLERDEVICEREMOVED}});
    EXPECT_EQ(Actions.GetAxis("Vertical"), 0);
    EXPECT_FALSE(Actions.GetButton("Fire") || Actions.GetButton("Ability3"));
}

TEST_F(WindowInputTest, AGamepadPlaysEachTimeItIsPluggedIn) {
    // Without this hint SDL ignores presses on a joystick while the program has no focused window.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    // The second round checks that a pad plugged in after a removal is opened again.
    for (int time = 0; time < 2; ++time) {
        const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                     SDL_CONTROLLER_BUTTON_MAX, 0);
        // Delivers the attach event; the lookup of the pad below depends on the game having
        // reacted to it.
        Pump();
        // Null unless the game has opened it.
        SDL_Joystick* pad = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
        SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
        SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, SDL_JOYSTICK_AXIS_MIN);
        Pump();
        EXPECT_TRUE(Actions.GetButton("Jump"));
        EXPECT_EQ(Actions.GetAxis("Horizontal"), -1);

        // The button and the stick are still pressed when the pad goes.
        SDL_JoystickDetachVirtual(device);
        Pump();
        EXPECT_FALSE(Actions.GetButton("Jump") || Actions.GetButton("Left"));
    }
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

TEST_F(WindowInputTest, ATouchIsOnePointerCountedFromTheBottom) {
    // SDL can also report a touch as a mouse click marked with this id; counting both would give
    // two pointers.
    Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .which = SDL_TOUCH_MOUSEID, .button = SDL_BUTTON_LEFT}});
    Send({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = -1, .x = 0.5f, .y = 0.25f}});
    ASSERT_EQ(Actions.Devices().Pointers().size(), 1u);
    // SDL gives finger positions as fractions from the top left. In a 1280 by 720 view, 0.5
    // becomes 640 and 0.25 from the top becomes 0.75 * 720 = 540 from the bottom.
    EXPECT_EQ(Actions.Devices().Pointers()[0].Position, Vec2(640, 540));
    EXPECT_EQ(Actions.Devices().LastUsed(), DeviceKind::Touch);
}

} // namespace
} // namespace zephyrant
