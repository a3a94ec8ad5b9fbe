/*
 * Draws everything from `Next`, which moves the state on by one step. Each call of the other
 * methods uses up exactly one number, so the order of calls decides the results.
 */
#include "platform/base/Random.h"

#include <algorithm>
#include <cstdlib>

namespace zephyrant {

std::uint32_t Random::Next() {
    // SplitMix64: a counter passed through a mixer, so neighbouring seeds give unrelated runs.
    std::uint64_t mixed = state_ += 0x9e3779b97f4a7c15;
    mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
    return static_cast<std::uint32_t>((mixed ^ (mixed >> 31)) >> 32);
}

int Random::Range(int min, int max) {
    const auto span = static_cast<std::uint64_t>(std::llabs(std::int64_t{max} - min));
    // Scales the 32-bit draw to below the span: span 10 and draw 0x80000000 give 5.
    const auto offset = static_cast<std::int64_t>((span * Next()) >> 32);
    return static_cast<int>(max >= min ? min + offset : min - offset);
}

float Random::Range(float min, float max) {
    return std::clamp(min + (max - min) * Value(), std::min(min, max), std::max(min, max));
}

float Random::Value() {
    constexpr float Largest24Bit = 16777215;
    return static_cast<float>(Next() >> 8) / Largest24Bit;
}

bool Random::Chance(float probability) {
    // Draws before testing for certainty, so the sequence advances either way.
    return Value() < probability || probability >= 1;
}

} // namespace zephyrant
