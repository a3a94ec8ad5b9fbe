#pragma once

#include "platform/base/ValueText.h"

namespace zephyrant {

// clang-format off
/// Something a player can press: a place on the keyboard (by its USB usage code), or a gamepad's button, trigger or
/// stick direction. Data files use the enumerators' names.
enum class Key {
    None = 0,
    A = 4, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Digit0,
    Enter, Escape, Backspace, Tab, Space, Minus, Equals, LeftBracket, RightBracket, Backslash,
    Semicolon = 51, Apostrophe, Backquote, Comma, Period, Slash, CapsLock,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Insert = 73, Home, PageUp, Delete, End, PageDown, RightArrow, LeftArrow, DownArrow, UpArrow,
    NumEnter = 88, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9, Num0,
    LeftCtrl = 224, LeftShift, LeftAlt, RightCtrl = 228, RightShift, RightAlt,

    PadA = 232, PadB, PadX, PadY, PadBack, PadGuide, PadStart, PadL3, PadR3, PadLB, PadRB,
    PadUp, PadDown, PadLeft, PadRight, PadLT, PadRT,
    PadStickLeft, PadStickRight, PadStickUp, PadStickDown,
};
// clang-format on

inline constexpr int KeyCount = static_cast<int>(Key::PadStickDown) + 1;

constexpr bool IsPadKey(Key key) {
    return key >= Key::PadA;
}

/// The enumerator's name; empty for a code that has none.
std::string_view KeyName(Key key);
std::optional<Key> FindKey(std::string_view name);
/// What is printed on the key: "1" for Digit1, "A" for PadA. Empty for None.
std::string KeyLabel(Key key);

template <>
struct ValueText<Key> {
    static Key Parse(std::string_view text);
};

} // namespace zephyrant
