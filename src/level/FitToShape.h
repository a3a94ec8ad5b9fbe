#pragma once

#include "platform/scene/Component.h"

namespace zephyrant {

/// Lays out a part of a template in the rectangle that the level gave the whole: the nearest Shape above it.
class FitToShape : public Component {
public:
    /// The point of the rectangle, from 0,0 (bottom left) to 1,1, that the object's position counts from.
    Vec2 Anchor{0.5f, 0};
    /// The share of the rectangle's width and height that is added to the size of the object's sprite and box.
    Vec2 Stretch{0};

    static void Describe(auto& type) {
        Component::Describe(type);
        type.Field("Anchor", &FitToShape::Anchor).Within(Fraction);
        type.Field("Stretch", &FitToShape::Stretch).Within(Fraction);
    }

    void OnCreate() override;
};

} // namespace zephyrant
