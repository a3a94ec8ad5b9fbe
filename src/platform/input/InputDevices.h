#pragma once

#include "platform/input/Key.h"

#include <array>

namespace zephyrant {

enum class DeviceKind { Keyboard, Gamepad, Mouse, Touch };

enum class PointerPhase {
    Began,
    Moved,
    Stationary,
    Ended,
    /// The mouse while its button is up.
    Hovering,
};

/// The mouse (with its primary button) or one finger, as it is this frame.
struct Pointer {
    static constexpr int MouseId = -1;

    int Id = MouseId;
    /// Screen pixels from the bottom left.
    Vec2 Position{0};
    /// The movement since the frame before.
    Vec2 Delta{0};
    PointerPhase Phase = PointerPhase::Hovering;

    bool IsMouse() const { return Id == MouseId; }
    bool IsDown() const { return Phase != PointerPhase::Ended && Phase != PointerPhase::Hovering; }
};

/// The state of keyboard, gamepads, mouse and touch screen; it changes only between frames. A key or pointer goes
/// down or up at most once a frame and further changes wait their turn, so a tap shorter than a frame still counts.
class InputDevices {
public:
    /// How far an analogue control must travel to count as pressed.
    static constexpr float PressThreshold = 0.5f;

    /// 0..1; only triggers and sticks lie in between.
    float GetValue(Key key) const { return keys_[Index(key)].Value; }
    bool GetKey(Key key) const { return GetValue(key) >= PressThreshold; }
    bool GetKeyDown(Key key) const { return GetKey(key) && keys_[Index(key)].Flipped; }
    /// A key that went down this frame, or None.
    Key AnyKeyDown() const { return anyKeyDown_; }

    /// The mouse, once it has been used, and the fingers in the order they came down.
    const std::vector<Pointer>& Pointers() const { return pointers_; }
    /// The mouse button or a finger went down this frame.
    bool GetPointerDown() const;
    /// Notches that the mouse wheel turned this frame; away from the player is positive.
    Vec2 Wheel() const { return wheel_; }
    /// The UTF-8 typed this frame, with '\b' for every backspace.
    const std::string& TypedText() const { return typed_; }
    DeviceKind LastUsed() const { return lastUsed_; }

    // What the window, or a script in its place, reports. It shows from the next frame on.
    void FeedKey(Key key, float value);
    void FeedKeyTap(Key key);
    void FeedPointer(int id, Vec2 position, bool isDown);
    void FeedClick(Vec2 position);
    void FeedWheel(Vec2 notches) { fedWheel_ += notches; }
    void FeedText(std::string_view text) { fedText_ += text; }

    void BeginFrame();

private:
    struct KeyState {
        float Value = 0;
        /// Went down or up this frame.
        bool Flipped = false;
    };

    struct KeyReport {
        Key Which;
        float Value;
    };

    struct PointerReport {
        int Id;
        Vec2 Position;
        bool IsDown;
    };

    static std::size_t Index(Key key) { return static_cast<std::size_t>(key); }
    void AgePointers();
    /// False when the report has to wait for the next frame.
    bool Apply(const KeyReport& report);
    bool Apply(const PointerReport& report);

    std::array<KeyState, KeyCount> keys_{};
    Key anyKeyDown_ = Key::None;
    std::vector<Pointer> pointers_;
    Vec2 wheel_{0};
    std::string typed_;
    DeviceKind lastUsed_ = DeviceKind::Keyboard;

    std::vector<KeyReport> fedKeys_;
    std::vector<PointerReport> fedPointers_;
    Vec2 fedWheel_{0};
    std::string fedText_;
};

} // namespace zephyrant
