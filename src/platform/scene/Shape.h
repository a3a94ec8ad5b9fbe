#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Validated.h"

namespace zephyrant {

/// The outline that a level gives an object, for its other components to take their size and form from.
class Shape : public Component, public IValidated {
public:
    /// Local to the object; anticlockwise when they come from a level's rectangle or polygon.
    std::vector<Vec2> Points;
    /// False for a path.
    bool IsClosed = true;

    static void Describe(auto& type) {
        Component::Describe(type);
        type.Field("Points", &Shape::Points);
        type.Field("IsClosed", &Shape::IsClosed);
        type.Property("Box", &Shape::Bounds, &Shape::SetBox);
    }

    /// Local to the object.
    Rect Bounds() const;
    Rect WorldBounds() const { return Object().LocalToWorld().Bounds(Bounds()); }
    void SetBox(Rect box);

    /// The outline lies within the world, and has few enough points.
    void Validate() const override;
};

} // namespace zephyrant
