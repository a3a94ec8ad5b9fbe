/*
 * Polls the input devices at each update and turns presses, arrow keys and touches into the shared
 * events. An arrow key takes precedence over the gesture that mobileInput_ selects, and directions
 * pass through Raise, which puts OnTouchScreen before them. BLOCK_INPUT stops the polling as a
 * whole.
 */
#include "engine/shell/InputManager.h"

#include "engine/extensions/CollectionExtensions.h"
#include "engine/host/Debugger.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/scene/TypeBuilder.h"

namespace zephyrant {

ZEPHYRANT_COMPONENT(InputManager);

namespace {

/// Of the screen's height.
constexpr int SwipePercent = 20;

std::vector<Pointer> Touches() {
    // The mouse is left out, so it makes neither swipes nor taps.
    return ArrayExtensions::Where(Service<Input>().Devices().Pointers(), Extensions::Not(&Pointer::IsMouse));
}

} // namespace

void InputManager::OnCreate() {
    // A height of 1080 gives 216 pixels. It is measured once, so a later change of height does not
    // alter the distance.
    const int pixels = Service<Screen>().Height() * SwipePercent / 100;
    dragDistance_ = static_cast<float>(pixels);
}

void InputManager::Raise(const Event<>& direction) const {
    Events().OnTouchScreen.Raise();
    // Tested after OnTouchScreen, since a subscriber may block the input in response; the
    // direction is then dropped.
    if (!BLOCK_INPUT)
        direction.Raise();
}

void InputManager::OnUpdate() {
    if (BLOCK_INPUT)
        return;
    const InputDevices& devices = Service<Input>().Devices();
    const TouchEvents& events = Events();
    if (devices.GetPointerDown())
        events.OnTouchScreen.Raise();
    for (const auto& [key, direction] :
         {std::pair(Key::LeftArrow, &events.OnTouchLeft), std::pair(Key::RightArrow, &events.OnTouchRight),
          std::pair(Key::UpArrow, &events.OnTouchUp), std::pair(Key::DownArrow, &events.OnTouchDown)})
        if (devices.GetKeyDown(key)) {
            Raise(*direction);
            // One key for each update: with Left and Up pressed together, only Left counts.
            return;
        }
    if (mobileInput_ == MobileInput::SWIP)
        SwipDetection();
    else
        TapDetection();
}

void InputManager::SwipDetection() {
    for (const Pointer& touch : Touches()) {
        if (touch.Phase == PointerPhase::Began)
            firstTouch_ = touch.Position;
        const Vec2 moved = touch.Position - firstTouch_;
        const Vec2 reach = glm::abs(moved);
        // A swipe is judged when the finger lifts, by the longer axis alone. With a limit of 216,
        // a move of (150, 150) does nothing, while (-300, 120) is a left swipe.
        if (touch.Phase != PointerPhase::Ended || std::max(reach.x, reach.y) <= dragDistance_)
            continue;
        if (reach.x > reach.y) {
            Debugger::Log(moved.x > 0 ? "Right Swipe" : "Left Swipe");
            Raise(moved.x > 0 ? Events().OnTouchRight : Events().OnTouchLeft);
        } else {
            Debugger::Log(moved.y > 0 ? "Up Swipe" : "Down Swipe");
            Raise(moved.y > 0 ? Events().OnTouchUp : Events().OnTouchDown);
        }
        return;
    }
}

void InputManager::TapDetection() {
    const std::vector<Pointer> touches = Touches();
    // Only the first touch in the list counts, and it acts as it begins, not when it lifts.
    if (touches.empty() || touches.front().Phase != PointerPhase::Began)
        return;
    const Vec2 screen = Service<Screen>().Size();
    // The two halves of the width mean left and right in landscape but down and up in portrait. A
    // touch at x = 100 is left on an 800 by 600 screen and down on a 600 by 800 one.
    const bool isLandscape = screen.x >= screen.y;
    if (touches.front().Position.x < screen.x / 2)
        Raise(isLandscape ? Events().OnTouchLeft : Events().OnTouchDown);
    else
        Raise(isLandscape ? Events().OnTouchRight : Events().OnTouchUp);
}

} // namespace zephyrant
