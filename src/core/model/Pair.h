/*
 * Holds two values of independent types, both value-initialised: Pair<int, bool> starts as 0 and
 * false.
 */
#pragma once

namespace zephyrant {

template <class T1, class T2>
struct Pair {
    T1 First{};
    T2 Second{};
};

} // namespace zephyrant
