/*
 * A plain colour value whose arithmetic works channel by channel, alpha included, and never
 * clamps, so results may leave 0..1.
 */
#pragma once

#include <cstdint>

namespace zephyrant {

/// Red, green, blue and straight (not premultiplied) alpha; 0..1 is the visible range. White by default.
struct Color {
    float R = 1;
    float G = 1;
    float B = 1;
    float A = 1;

    // Takes 0xRRGGBB: 0xFF8000 gives R 255/255 = 1, G 128/255, about 0.502, and B 0. Bits above
    // the lowest 24 are ignored, so alpha comes only from the second argument.
    static constexpr Color FromRgb(std::uint32_t rgb, float alpha = 1) {
        const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xff) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }

    constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }

    constexpr Color operator+(const Color& o) const { return {R + o.R, G + o.G, B + o.B, A + o.A}; }
    constexpr Color operator-(const Color& o) const { return {R - o.R, G - o.G, B - o.B, A - o.A}; }
    constexpr Color operator*(const Color& o) const { return {R * o.R, G * o.G, B * o.B, A * o.A}; }
    // Scales opacity along with brightness; to dim a colour without fading it, put the old alpha
    // back with WithAlpha.
    constexpr Color operator*(float factor) const { return {R * factor, G * factor, B * factor, A * factor}; }
    bool operator==(const Color&) const = default;
};

namespace Colors {
inline constexpr Color White{1, 1, 1, 1};
inline constexpr Color Black{0, 0, 0, 1};
inline constexpr Color Clear{0, 0, 0, 0};
inline constexpr Color Red{1, 0, 0, 1};
inline constexpr Color Green{0, 1, 0, 1};
inline constexpr Color Blue{0, 0, 1, 1};
inline constexpr Color Yellow{1, 0.92f, 0.016f, 1};
} // namespace Colors

} // namespace zephyrant
