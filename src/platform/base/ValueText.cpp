/*
 * Turns text from data files into values. Each number goes from an optional of the string helpers
 * through `Bounded`, which rejects a missing value by way of `Required` and then one that is too
 * large. Vectors, rectangles and decimal colours share `ParseNumbers`, which applies this to each
 * piece. Failures leave as std::invalid_argument, so no caller sees a half-read value.
 */
#include "platform/base/ValueText.h"

#include "platform/base/DataLimits.h"

#include <fmt/core.h>

#include <charconv>
#include <stdexcept>

namespace zephyrant {

namespace {

template <class T>
T Required(std::optional<T> value, std::string_view text, std::string_view what) {
    if (!value)
        ThrowMalformed(text, what);
    return *value;
}

/// A number that the game can handle: data that asks for more is damaged.
template <class T>
T Bounded(std::optional<T> value, std::string_view text, std::string_view what) {
    const T number = Required(value, text, what);
    // Compared as a double, because the lowest int has no positive counterpart in int.
    if (std::abs(static_cast<double>(number)) > LargestNumber)
        throw std::invalid_argument(fmt::format("\"{}\" is more than the game can handle, which is {:g} either way",
                                                Trim(text), LargestNumber));
    return number;
}

/// From `fewest` to `most` numbers; `rest` stands for those left out.
Vec4 ParseNumbers(std::string_view text, std::size_t fewest, std::size_t most, float rest, std::string_view what) {
    // `Split` drops empty pieces, so they do not count towards the limits.
    const auto pieces = Split(text, ",");
    if (pieces.size() < fewest || pieces.size() > most)
        ThrowMalformed(text, what);
    // Room for four numbers, so `most` must not exceed 4.
    Vec4 numbers(rest);
    for (std::size_t i = 0; i < pieces.size(); ++i)
        numbers[static_cast<int>(i)] = Bounded(ParseFloat(pieces[i]), text, what);
    return numbers;
}

Color ParseColor(std::string_view text) {
    constexpr std::string_view What = "a colour";
    // Without a '#' these are decimal channels; a fourth one left out becomes 1, which is opaque.
    if (!text.starts_with('#')) {
        // Each channel is a share of its full strength.
        const Vec4 numbers = RequireWithin(ParseNumbers(text, 3, 4, 1, What), Fraction, text);
        return {numbers.x, numbers.y, numbers.z, numbers.w};
    }
    const std::string_view digits = text.substr(1);
    std::uint32_t bits = 0;
    const char* end = std::from_chars(digits.data(), digits.data() + digits.size(), bits, 16).ptr;
    // Stopping early means a character that is no hex digit. The length test also rejects a bare
    // "#" and numbers too long for 32 bits.
    if (end != digits.data() + digits.size() || (digits.size() != 6 && digits.size() != 8))
        ThrowMalformed(text, What);
    // For "#ff000080" the shift leaves ff0000, and the low byte 0x80 gives an alpha of 128/255,
    // about 0.5.
    return digits.size() == 6 ? Color::FromRgb(bits) : Color::FromRgb(bits >> 8, static_cast<float>(bits & 0xff) / 255);
}

} // namespace

void ThrowMalformed(std::string_view text, std::string_view what) {
    throw std::invalid_argument(fmt::format("\"{}\" is not {}", text, what));
}

void ThrowMissing(std::string_view text, std::string_view what, std::string_view file) {
    throw std::invalid_argument(fmt::format("\"{}\" is not {}: {} is missing or empty", text, what, file));
}

template <>
bool ValueText<bool>::Parse(std::string_view text) {
    return Required(ParseBool(text), text, "true or false");
}

template <>
int ValueText<int>::Parse(std::string_view text) {
    return Bounded(ParseInt(text), text, "an integer");
}

template <>
float ValueText<float>::Parse(std::string_view text) {
    return Bounded(ParseFloat(text), text, "a number");
}

template <>
double ValueText<double>::Parse(std::string_view text) {
    return Bounded(ParseDouble(text), text, "a number");
}

// Taken as it stands, with the blanks around it.
template <>
std::string ValueText<std::string>::Parse(std::string_view text) {
    return std::string(text);
}

template <>
Vec2 ValueText<Vec2>::Parse(std::string_view text) {
    // "3" gives (3, 3). "1,2" fails here, as the comma is left over, and is then read as a pair.
    if (const auto both = ParseFloat(text))
        return Vec2(Bounded(both, text, "a number"));
    return Vec2(ParseNumbers(text, 2, 2, 0, "\"x,y\""));
}

template <>
Vec3 ValueText<Vec3>::Parse(std::string_view text) {
    // A missing third number becomes 0, so "1,2" gives (1, 2, 0).
    return Vec3(ParseNumbers(text, 2, 3, 0, "\"x,y,z\""));
}

template <>
Vec4 ValueText<Vec4>::Parse(std::string_view text) {
    return ParseNumbers(text, 4, 4, 0, "four numbers");
}

template <>
Rect ValueText<Rect>::Parse(std::string_view text) {
    const Vec4 numbers = ParseNumbers(text, 4, 4, 0, "\"x,y,width,height\"");
    // The last two numbers are a size, not a corner: "1,2,3,4" reaches from (1, 2) to (4, 6).
    return Rect::FromSize({numbers.x, numbers.y}, {numbers.z, numbers.w});
}

template <>
Color ValueText<Color>::Parse(std::string_view text) {
    // Trimmed first because `ParseColor` looks for '#' at the very start.
    return ParseColor(Trim(text));
}

} // namespace zephyrant
