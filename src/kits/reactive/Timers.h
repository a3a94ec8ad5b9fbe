#pragma once

#include "kits/reactive/Stream.h"

namespace zephyrant {

enum class TimerClock {
    Scaled, ///< Game time: stands still during a pause.
    Real,
};

/// Work for later frames. None of it runs in the frame that asked for it. Each ends with its subscription, so
/// `Detach` one that nobody will cancel. What a handler throws is logged, and the others still run.
namespace Timers {

Subscription After(double seconds, std::function<void()> handler, TimerClock clock = TimerClock::Scaled);

/// Ticks after `firstDelay` and then every `period` seconds: without drift, and at most once a frame.
Subscription Every(double period, double firstDelay, std::function<void()> handler,
                   TimerClock clock = TimerClock::Scaled);

/// Once a frame, paused or not.
Stream<> EveryFrame();

} // namespace Timers

} // namespace zephyrant
