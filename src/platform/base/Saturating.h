#pragma once

#include "platform/base/Math.h"

namespace zephyrant {

/// Stops at the ends of the range instead of overflowing.
inline int SaturatingAdd(int a, int b) {
    return TruncateToInt(static_cast<double>(a) + b);
}

} // namespace zephyrant
