/*
 * Registers the outline component and works out its bounds, limits and box form from its points.
 */
#include "platform/scene/Shape.h"

#include "platform/base/DataLimits.h"

#include "platform/scene/TypeBuilder.h"

namespace zephyrant {

ZEPHYRANT_COMPONENT(Shape);

Rect Shape::Bounds() const {
    if (Points.empty())
        return {};
    // Starting from a real point keeps the origin out of bounds that do not reach it.
    Rect bounds{Points.front(), Points.front()};
    for (const Vec2 point : Points)
        bounds = bounds.Including(point);
    return bounds;
}

void Shape::Validate() const {
    RequireFewEnoughPoints(Points.size(), "its Shape");
    RequireWithinWorld(WorldBounds(), "its Shape");
}

void Shape::SetBox(Rect box) {
    Points = {box.Min, {box.Max.x, box.Min.y}, box.Max, {box.Min.x, box.Max.y}};
}

} // namespace zephyrant
