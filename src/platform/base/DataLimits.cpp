/*
 * Checks numbers and outlines against the data limits and throws std::invalid_argument giving the
 * value and its limit; SourceLocation::Blame can turn that into a DataError with file and line.
 */
#include "platform/base/DataLimits.h"

#include <fmt/core.h>

#include <stdexcept>

namespace zephyrant {

namespace {

bool IsWithinWorld(const Rect& area) {
    const Rect world{Vec2(-WorldExtent), Vec2(WorldExtent)};
    // Two corners are enough: the world is an axis-aligned box, so whatever lies between them is
    // inside too.
    return world.Contains(area.Min) && world.Contains(area.Max);
}

} // namespace

std::string NumberRange::Describe() const {
    // The g format drops trailing zeros, so ScaleFactor reads "from 0.001 to 1000 either way".
    return fmt::format("from {:g} to {:g}{}", Least, Most, EitherSign ? " either way" : "");
}

void ThrowOutOfRange(std::string_view given, const NumberRange& range) {
    throw std::invalid_argument(fmt::format("{} is out of its range, {}", given, range.Describe()));
}

void RequireWithinWorld(const Rect& area, std::string_view what) {
    if (!IsWithinWorld(area))
        throw std::invalid_argument(fmt::format("{} reaches beyond the world ({},{} to {},{}), which ends {} units "
                                                "from the origin either way",
                                                what, area.Min.x, area.Min.y, area.Max.x, area.Max.y, WorldExtent));
}

void RequireFewEnoughPoints(std::size_t points, std::string_view what) {
    // Exactly 1000 points pass; 1001 throw.
    if (points > MostOutlinePoints)
        throw std::invalid_argument(fmt::format("{} has {} points, more than the {} that an outline may have", what,
                                                points, MostOutlinePoints));
}

} // namespace zephyrant
