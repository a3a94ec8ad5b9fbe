#pragma once

#include <cstdint>

namespace zephyrant {

/// A small generator that gives the same numbers for a seed on every platform. The rules draw from the
/// application's (`GameRandom()`); what only changes the picture keeps one of its own, so as not to disturb them.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) : state_(seed) {}

    std::uint32_t Next();
    /// From `min` up to but not including `max`; `min` when they are equal. Reversed bounds count down from `min`.
    int Range(int min, int max);
    /// Between the two bounds, both included.
    float Range(float min, float max);
    /// 0..1, both included.
    float Value();
    bool Chance(float probability);

private:
    std::uint64_t state_;
};

} // namespace zephyrant
