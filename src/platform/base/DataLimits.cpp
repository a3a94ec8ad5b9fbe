#include "platform/base/DataLimits.h"

#include <fmt/core.h>

#include <stdexcept>

namespace zephyrant {

namespace {

bool IsWithinWorld(const Rect& area) {
    const Rect world{Vec2(-WorldExtent), Vec2(WorldExtent)};
    return world.Contains(area.Min) && world.Contains(area.Max);
}

} // namespace

void RequireWithinWorld(const Rect& area, std::string_view what) {
    if (!IsWithinWorld(area))
        throw std::invalid_argument(fmt::format("{} reaches beyond the world ({},{} to {},{}), which ends {} units "
                                                "from the origin either way",
                                                what, area.Min.x, area.Min.y, area.Max.x, area.Max.y, WorldExtent));
}

} // namespace zephyrant
