#pragma once

#include "platform/base/Color.h"
#include "platform/scene/Routine.h"

namespace zephyrant {

/// Paints a logo from transparent to `solid` over two seconds of game time, holds it, and fades it out again.
Routine FadeLogo(Color solid, double holdSeconds, std::function<void(Color)> paint);

} // namespace zephyrant
