#pragma once

#include "platform/base/Event.h"
#include "platform/input/InputDevices.h"
#include "platform/input/InputMap.h"
#include "platform/input/WindowInput.h"

namespace zephyrant {

/// A controller whose elements, named like the actions and axes, are set by code: the on-screen buttons.
class CustomController {
public:
    void SetAxisValue(std::string_view axis, float value);
    void SetButtonValue(std::string_view action, bool isPressed) { SetAxisValue(action, isPressed ? 1.0f : 0.0f); }
    float Value(std::string_view element) const;

private:
    StringMap<float> values_;
};

/// The player's named actions, evaluated once a frame from every device: `Service<Input>().GetButtonDown("Jump")`.
/// An unknown name reads as released.
class Input {
public:
    /// Reads data/input/Actions.xml and the player's saved bindings.
    Input();

    bool GetButton(std::string_view action) const;
    bool GetButtonDown(std::string_view action) const;
    bool GetButtonUp(std::string_view action) const;
    bool GetAnyButtonDown() const;
    /// -1..1.
    float GetAxis(std::string_view axis) const;
    /// Hides this frame's press of an action from whoever asks later.
    void Consume(std::string_view action);

    InputDevices& Devices() { return devices_; }
    InputMap& Map() { return map_; }
    /// Keeps the map's present bindings for later runs.
    void SaveBindings() const;
    /// The bindings were saved, or the player took up another device: what shows keys is out of date.
    Event<> ControlsChanged;

    /// Null when the map declares no controller with that tag.
    CustomController* FindCustomController(std::string_view tag);
    /// Raised once a frame before the actions are evaluated: the moment to set a custom controller.
    Event<> SourceUpdate;

    /// Keeps the mode in force, unless a stricter one is, for as long as the result is held.
    Subscription Enter(InputMode mode);
    InputMode Mode() const;

    // Scripted input, in force from the next frame. "Left", "Right", "Up" and "Down" drive the axes.
    // Each throws std::invalid_argument for an unknown action.
    void Hold(std::string_view action);
    void Release(std::string_view action);
    /// Down in the next frame and up in the one after.
    void Press(std::string_view action);

private:
    struct ActionState {
        float Value = 0;
        bool WasDown = false;
        bool IsConsumed = false;
        /// Its key went down for another mode's sake, and must come up before it counts again.
        bool AwaitsRelease = false;
        bool IsScripted = false;
        /// Scripted changes still to come, one a frame.
        std::vector<bool> Script;

        bool IsDown() const { return Value >= InputDevices::PressThreshold; }
    };

    using ModeCounts = std::array<int, static_cast<std::size_t>(InputMode::Capture) + 1>;

    void Update();
    float KeyValue(std::size_t action);
    float ControllerValue(std::size_t action) const;
    bool IsAxisHalf(std::size_t action) const;
    const ActionState* Find(std::string_view action) const;
    void Script(std::string_view action, bool isDown);

    InputDevices devices_;
    WindowInput window_{devices_};
    InputMap map_;
    std::vector<ActionState> states_;
    StringMap<CustomController> controllers_;
    /// Shared with those who entered a mode, since they may outlive this.
    std::shared_ptr<ModeCounts> modeCounts_ = std::make_shared<ModeCounts>();
    Subscription frame_;
};

} // namespace zephyrant
