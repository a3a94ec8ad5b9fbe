#pragma once

#include "platform/base/Math.h"
#include "platform/base/ValueText.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace zephyrant {

/// What the game can handle of the numbers in its data. A number beyond these is refused where it is read, with the
/// file, the line and the field, like any other damage.

/// No number in the data stands for more than a million of anything: pixels, units, seconds, points or items. The
/// largest that the shipped data holds are some fifteen thousand (a level's pixels, an enemy's health).
inline constexpr double LargestNumber = 1e6;

/// Units from the origin, either way, within which every outline and every solid lies: a level may be 1024 units
/// across, four times the widest (236). The ground of a level costs memory and time by its area, and Box2D loses the
/// precision that it needs some thousands of units out.
inline constexpr float WorldExtent = 512;

/// The least that a size or a scale can be, in units or as a factor: a thousandth of the hero's height is a tenth of a
/// pixel on the largest screen. Less shows nothing, or one colour over the whole screen.
inline constexpr double SmallestSize = 1e-3;
/// The longest that anything in the data waits or lasts, in seconds: an hour, where the longest that the game waits is
/// two minutes.
inline constexpr double LongestDuration = 3600;

/// The most objects that one scene or one template makes, those of every template within included: the largest scene
/// that the game ships, the kernel, makes 926. A copy of each is read and kept, so this bounds the memory and the time
/// that a few small files which name each other many times can take.
inline constexpr std::size_t MostObjects = 25'000;
/// The most levels of objects within objects that a scene or a template makes, where the game ships 10. Reading each
/// level is a step of recursion too.
inline constexpr int DeepestObjects = 64;
/// The most templates within templates that are read, or built as a trial, one inside another, where the game ships 5.
/// Each is a step of recursion, and the stack is not unlimited.
inline constexpr int DeepestTemplates = 16;

/// The most objects that a level's map places, where the largest holds 141. Each costs time in every frame, and a body
/// of physics more when many lie together.
inline constexpr std::size_t MostLevelObjects = 3'000;
/// The most points of one outline, a Shape or a collider's, where the game ships 57: splitting one into convex pieces
/// takes time by the square of its points.
inline constexpr std::size_t MostOutlinePoints = 1'000;
/// The most points of the outlines and paths that one scene or one template gives its objects in lists of points, those
/// of every template within included, where the largest, a level, gives 71. An outline is split into pieces, dressed
/// and made solid, so this bounds the work of one placed many times, which a level's own count of its map does not see:
/// 2,800 copies of a template of 1,000 points took 19 s and 570 MB to enter.
inline constexpr std::size_t MostScenePoints = 20'000;
/// The most points of all the outlines of a level's map together, where the largest holds 433: its ground is dressed by
/// a theme in time by the square of its points.
inline constexpr std::size_t MostLevelPoints = 10'000;

/// What a numeric field of the data can use; a number outside it is refused where it is read. For a vector or a list,
/// each number in it.
struct NumberRange {
    double Least = -LargestNumber;
    double Most = LargestNumber;
    /// The range holds the number's size, so that its sign is free: a scale that mirrors.
    bool EitherSign = false;

    constexpr bool Contains(double number) const {
        const double held = EitherSign && number < 0 ? -number : number;
        return held >= Least && held <= Most;
    }
    /// "from 0.001 to 1e+06", and "either way" when EitherSign.
    std::string Describe() const;
};

/// Throws std::invalid_argument: what the data gave (a quoted text) is out of the range.
[[noreturn]] void ThrowOutOfRange(std::string_view given, const NumberRange& range);

/// Any number that the game can handle, which is where a field's range starts.
inline constexpr NumberRange AnyNumber{};
/// A size, a speed that must move or a factor that must count: above zero by at least the smallest size.
inline constexpr NumberRange AboveZero{SmallestSize, LargestNumber};
/// A count, an amount, a distance or a rate: none at least, never fewer.
inline constexpr NumberRange NotNegative{0, LargestNumber};
/// A share, an opacity, a brightness or a chance: 0 to 1.
inline constexpr NumberRange Fraction{0, 1};
/// A length in the world, in units: none to the world's width. A sprite drawn larger covers the screen.
inline constexpr NumberRange WorldLength{0, 2 * WorldExtent};
/// A wait or a lifetime, in seconds.
inline constexpr NumberRange TimeSpan{0, LongestDuration};
/// A scale, which may be negative to mirror: a thousandth to a thousand either way.
inline constexpr NumberRange ScaleFactor{SmallestSize, 1e3, true};

/// Where something stands from another, in units: no farther than across the world.
inline constexpr NumberRange WorldOffset{-2 * WorldExtent, 2 * WorldExtent};
/// A turn, in degrees: ten whole turns either way.
inline constexpr NumberRange TurnInDegrees{-3600, 3600};

/// Whether every number of a value lies in a range, for a field whose value is made of numbers.
template <class T>
struct NumbersOf;

template <OneOf<int, float, double> T>
struct NumbersOf<T> {
    static bool AreWithin(T number, const NumberRange& range) { return range.Contains(number); }
};

template <glm::length_t Size>
struct NumbersOf<glm::vec<Size, float>> {
    static bool AreWithin(const glm::vec<Size, float>& numbers, const NumberRange& range) {
        for (glm::length_t i = 0; i < Size; ++i)
            if (!range.Contains(numbers[i]))
                return false;
        return true;
    }
};

template <class T>
concept NumericField = requires(const T& value, const NumberRange& range) {
    { NumbersOf<T>::AreWithin(value, range) } -> std::same_as<bool>;
};

template <NumericField T>
struct NumbersOf<std::vector<T>> {
    static bool AreWithin(const std::vector<T>& list, const NumberRange& range) {
        return std::ranges::all_of(list, [&](const T& value) { return NumbersOf<T>::AreWithin(value, range); });
    }
};

template <NumericField T>
struct NumbersOf<std::optional<T>> {
    static bool AreWithin(const std::optional<T>& value, const NumberRange& range) {
        return !value || NumbersOf<T>::AreWithin(*value, range);
    }
};

/// The value, when each of its numbers lies in the range. Throws std::invalid_argument, quoting `text`, when not.
template <NumericField T>
T RequireWithin(T value, const NumberRange& range, std::string_view text) {
    if (!NumbersOf<T>::AreWithin(value, range))
        ThrowOutOfRange("\"" + std::string(text) + "\"", range);
    return value;
}

/// Throws std::invalid_argument when the area reaches beyond the world's extent; `what` says what it is.
void RequireWithinWorld(const Rect& area, std::string_view what);
/// Throws std::invalid_argument when an outline has more than MostOutlinePoints; `what` says what it is.
void RequireFewEnoughPoints(std::size_t points, std::string_view what);

} // namespace zephyrant
