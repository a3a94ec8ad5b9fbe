#pragma once

#include "platform/ui/UiElement.h"

namespace zephyrant {

/// Lets a child that is larger than the object be dragged, flung and wheeled, and keeps the selected control in
/// sight. Give the object's UiRect `Clip`. It moves in real time.
class ScrollView : public UiElement {
public:
    Handle<SceneObject> Content;
    /// The content's speed in units a second (y up), which dies away.
    Vec2 Velocity{0};

    static void Describe(auto& type) {
        UiElement::Describe(type);
        type.Field("Content", &ScrollView::Content);
    }

    /// Moves the content as far as its edges allow.
    void ScrollBy(Vec2 offset);
    /// How far the content has to move for an object in it to be in sight.
    Vec2 OffsetToReveal(const SceneObject& object) const;
    /// Glides there.
    void Reveal(const SceneObject& object);
    /// Every frame in which a pointer holds it, with the pointer's movement in screen pixels.
    void Drag(Vec2 screenDelta);
    void Wheel(Vec2 notches);

    bool TakesPointers() const override { return true; }
    void OnDisable() override;
    void OnUpdate() override;

private:
    /// In the object's own units.
    Rect BoundsOf(const SceneObject& object) const;

    /// What is left of a glide.
    Vec2 glide_{0};
    bool isDragged_ = false;
};

} // namespace zephyrant
