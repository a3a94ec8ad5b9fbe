#pragma once

#include "kits/platformer/Motor.h"

#include <span>

namespace zephyrant::player {

/// One thing that fingers can do, timed in physics steps. It is over when the stick is let go and the hero stands.
struct Move {
    static constexpr int Never = -1;
    /// As `Until`: the stick is held until the hero stands again.
    static constexpr int Landing = 400;

    Vec2 Stick{0};
    int From = 0;
    int Until = 0;
    int JumpAt = Never;
    /// The jump button is only tapped.
    bool IsHop = false;

    MotorInput InputAt(int step, const Motor& motor) const;
    bool IsOverAfter(int step, const Motor& motor) const;

    /// The moves that a level may ask for.
    static std::span<const Move> Plain();
    /// Those and finer ones, which make up for not standing quite at the right place.
    static std::span<const Move> All();
};

} // namespace zephyrant::player
