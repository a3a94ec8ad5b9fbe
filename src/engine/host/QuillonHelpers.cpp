// The operations of Quillon that run nothing on the host.
#include "engine/host/Quillon.h"

#include "engine/reflection/ReflectionUtils.h"

#include <charconv>

namespace zephyrant {

namespace {

// Value must be the property's exact type, because std::any_cast does not convert and throws on a
// mismatch. That is why one caller asks for float and the other for double. An unknown property
// gives 0.
template <class Value>
float EditorProperty(std::string_view type, std::string_view name) {
    const FieldInfo* property = ReflectionUtils::GetCachedProperty(ReflectionUtils::FindType(type), name);
    return property ? static_cast<float>(std::any_cast<Value>(property->Get(&Service<Editor>()))) : 0;
}

bool IsProhibited(std::span<const int> prohibited, std::int64_t value) {
    return std::ranges::find(prohibited, value) != prohibited.end();
}

/// At least one number of the range must be allowed.
int DrawAllowed(int min, int max, std::span<const int> prohibited) {
    // Widened before subtracting, since the full int range holds 2^32 numbers, too many for 32
    // bits.
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min + 1);
    for (;;) {
        // Scales a 32-bit draw to an offset from 0 to count - 1. For 3 to 7 the count is 5, and a
        // draw of 2^31 gives offset 2, so the value 5. A prohibited value is drawn again.
        const std::int64_t value = min + static_cast<std::int64_t>(GameRandom().Next() * count >> 32);
        if (!IsProhibited(prohibited, value))
            return static_cast<int>(value);
    }
}

// The trimmed text must be consumed to its end: "1G" stops at the G and gives nothing, as does a
// blank pair. " F" gives 15.
std::optional<std::uint32_t> ParseHexByte(std::string_view pair) {
    const std::string_view digits = Trim(pair);
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    return error == std::errc() && end == digits.data() + digits.size() ? std::optional(value) : std::nullopt;
}

} // namespace

float Quillon::EditorDeltaTime() {
    return EditorProperty<float>("QuillonEditor.QuillonEditor", "deltaTime");
}

float Quillon::EditorTimeSinceStartup() {
    return EditorProperty<double>("EditorApplication", "timeSinceStartup");
}

// The maxima bound the color channels from above, but minA bounds alpha from below, so a minA of 1
// gives an opaque color.
Color Quillon::RandomColor(float maxR, float maxG, float maxB, float minA) {
    Random& random = GameRandom();
    return {random.Range(0.0f, maxR), random.Range(0.0f, maxG), random.Range(0.0f, maxB), random.Range(minA, 1.0f)};
}

int Quillon::RandomNumberLessValue(int min, int max, int prohibedValue) {
    // With one prohibited value, a range has nothing to draw only if it is empty or consists of
    // that value alone. Both cases must be caught here, as DrawAllowed would not return for the
    // second.
    return min > max || (min == max && min == prohibedValue) ? 0 : DrawAllowed(min, max, {&prohibedValue, 1});
}

int Quillon::RandomNumberLessValues(int min, int max, std::span<const int> prohibedValues) {
    if (min > max)
        return 0;
    // Finding one allowed number guarantees that DrawAllowed ends. The 64-bit counter can step
    // past the largest int, where an int would overflow.
    for (std::int64_t value = min; value <= max; ++value)
        if (!IsProhibited(prohibedValues, value))
            return DrawAllowed(min, max, prohibedValues);
    Debugger::LogError("The prohibed values list contains all number in the given range.");
    return 0;
}

Color Quillon::HexToColor(std::string_view hex) {
    constexpr std::size_t Digits = 6;
    const std::string text = Replace(hex, "#", "");
    std::uint32_t rgb = 0;
    // Each pass appends one byte: "FF8000" builds FF, FF80 and then FF8000. A text that is too
    // short fails in the first pass, before substr could go out of range.
    for (std::size_t at = 0; at < Digits; at += 2) {
        const auto byte = text.size() < Digits ? std::nullopt : ParseHexByte(text.substr(at, 2));
        if (!byte) {
            Debugger::LogError("{0} is not a hexadecimal color", std::as_const(Instance().Object()), text);
            return Colors::Black;
        }
        rgb = rgb << 8 | *byte;
    }
    return Color::FromRgb(rgb);
}

// Gives the total of all iterations, not the mean, with fractions cut off: 1.9 milliseconds count
// as 1. The steady clock is not affected by changes to the system time.
float Quillon::TestPerformance(int iteration, const Action& task) {
    const auto start = std::chrono::steady_clock::now();
    for (int done = 0; done < iteration; ++done)
        task();
    const auto elapsed = std::chrono::steady_clock::now() - start;
    return static_cast<float>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

} // namespace zephyrant
