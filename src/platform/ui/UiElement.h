#pragma once

#include "platform/base/Color.h"
#include "platform/ui/UiRect.h"

namespace zephyrant {

class Batcher;

/// A component that shows in its object's rectangle, takes pointers there, or both.
class UiElement : public Component {
public:
    /// The batcher is set to the object's own units. The tint comes from canvas groups and the object's control.
    virtual void Draw(Batcher& /*batcher*/, const UiPlace& /*place*/, Color /*tint*/) {}
    /// Whether it keeps pointers from what lies behind it.
    virtual bool TakesPointers() const { return false; }
};

/// A picture or a text.
class Graphic : public UiElement {
public:
    zephyrant::Color Color;
    bool BlocksPointer = false;

    static void Describe(auto& type) {
        UiElement::Describe(type);
        type.Field("Color", &Graphic::Color);
        type.Field("BlocksPointer", &Graphic::BlocksPointer);
    }

    bool TakesPointers() const override { return BlocksPointer; }
};

} // namespace zephyrant
