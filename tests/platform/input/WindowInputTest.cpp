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

    Input& Actions = Service<Input>();
};

TEST_F(WindowInputTest, AGamepadThatIsPulledOutLetsGoOfEverything) {
    Send({.caxis = {.type = SDL_CONTROLLERAXISMOTION, .axis = SDL_CONTROLLER_AXIS_LEFTX, .value = 5000}});
    EXPECT_EQ(Actions.GetAxis("Horizontal"), 0) << "a stick at rest wanders";
    Send({.caxis = {.type = SDL_CONTROLLERAXISMOTION, .axis = SDL_CONTROLLER_AXIS_LEFTY, .value = -32768}});
    Send({.caxis = {.type = SDL_CONTROLLERAXISMOTION, .axis = SDL_CONTROLLER_AXIS_TRIGGERRIGHT, .value = 32767}});
    Send({.cbutton = {.type = SDL_CONTROLLERBUTTONDOWN, .button = SDL_CONTROLLER_BUTTON_X}});
    EXPECT_EQ(Actions.GetAxis("Vertical"), 1);
    EXPECT_TRUE(Actions.GetButton("Fire") && Actions.GetButton("Ability3"));

    Send({.cdevice = {.type = SDL_CONTROLLERDEVICEREMOVED}});
    EXPECT_EQ(Actions.GetAxis("Vertical"), 0);
    EXPECT_FALSE(Actions.GetButton("Fire") || Actions.GetButton("Ability3"));
}

TEST_F(WindowInputTest, ATouchIsOnePointerCountedFromTheBottom) {
    Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .which = SDL_TOUCH_MOUSEID, .button = SDL_BUTTON_LEFT}});
    Send({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = -1, .x = 0.5f, .y = 0.25f}});
    ASSERT_EQ(Actions.Devices().Pointers().size(), 1u);
    EXPECT_EQ(Actions.Devices().Pointers()[0].Position, Vec2(640, 540));
    EXPECT_EQ(Actions.Devices().LastUsed(), DeviceKind::Touch);
}

} // namespace
} // namespace zephyrant
