/*
 * Moves and stretches an object once, on creation, by the bounds of the nearest Shape above it.
 */
#include "level/FitToShape.h"

#include "platform/physics/Collider.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Shape.h"
#include "platform/scene/TypeBuilder.h"

namespace zephyrant {

ZEPHYRANT_COMPONENT(FitToShape);

void FitToShape::OnCreate() {
    const auto* shape = Object().GetComponentInParent<Shape>();
    if (!shape)
        throw std::runtime_error("there is no Shape above it");
    const Rect area = shape->Bounds();
    // With an area that starts at (2, 1) and measures 4 by 6, the default Anchor adds (4, 1).
    Object().SetLocalPosition(Object().LocalPosition() + area.Min + area.Size() * Anchor);
    // Adds to the template's own size, so a second run would stretch it again.
    if (auto* sprite = GetComponent<SpriteRenderer>())
        sprite->Size += area.Size() * Stretch;
    if (auto* box = GetComponent<BoxCollider>())
        box->Size += area.Size() * Stretch;
}

} // namespace zephyrant
