#pragma once

#include "platform/base/Math.h"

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

/// Throws std::invalid_argument when the area reaches beyond the world's extent; `what` says what it is.
void RequireWithinWorld(const Rect& area, std::string_view what);

} // namespace zephyrant
