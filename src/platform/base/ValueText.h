#pragma once

#include "platform/base/Color.h"
#include "platform/base/Enum.h"
#include "platform/base/Math.h"
#include "platform/base/Strings.h"

#include <concepts>

namespace zephyrant {

/// How a value is written in a data file. `Parse` throws std::invalid_argument for a malformed text, and for a number
/// beyond what the game can handle (DataLimits.h).
///
///     bool "true"    Vec2 "1,2" or "1" for both    Rect "x,y,w,h"
///     Color "#rrggbb", "#rrggbbaa", "r,g,b" (opaque) or "r,g,b,a", each from 0 to 1
///     an enumeration by name    a vector "a; b; c"    an optional is empty for ""
///
/// A class of ours joins in with `static T Parse(std::string_view)`.
template <class T>
struct ValueText;

template <class T>
concept Parsable = requires(std::string_view text) {
    ValueText<T>::Parse(text);
};

template <Parsable T>
T ParseValue(std::string_view text) {
    return ValueText<T>::Parse(text);
}

/// Throws std::invalid_argument: "<text>" is not <what>.
[[noreturn]] void ThrowMalformed(std::string_view text, std::string_view what);
/// For a name whose file is not there: says which file that is.
[[noreturn]] void ThrowMissing(std::string_view text, std::string_view what, std::string_view file);

template <class T, class... Candidates>
concept OneOf = (std::same_as<T, Candidates> || ...);

template <OneOf<bool, int, float, double, std::string, Vec2, Vec3, Vec4, Color, Rect> T>
struct ValueText<T> {
    static T Parse(std::string_view text);
};

template <class T>
requires requires(std::string_view text) {
    { T::Parse(text) } -> std::same_as<T>;
}
struct ValueText<T> {
    static T Parse(std::string_view text) { return T::Parse(text); }
};

template <class T>
requires std::is_enum_v<T>
struct ValueText<T> {
    static T Parse(std::string_view text) {
        if (const auto value = ParseEnum<T>(Trim(text)))
            return *value;
        std::string names = "one of";
        for (const T value : EnumValues<T>())
            names.append(" ").append(EnumName(value));
        ThrowMalformed(text, names);
    }
};

template <Parsable T>
struct ValueText<std::optional<T>> {
    static std::optional<T> Parse(std::string_view text) {
        return text.empty() ? std::nullopt : std::optional<T>(ParseValue<T>(text));
    }
};

template <Parsable T>
struct ValueText<std::vector<T>> {
    static std::vector<T> Parse(std::string_view text) {
        std::vector<T> values;
        for (const std::string_view piece : Split(text, ";"))
            values.push_back(ParseValue<T>(piece));
        return values;
    }
};

} // namespace zephyrant
