/*
 * Works out where interface objects lie, first as a rectangle in the parent's units, with the
 * origin in the parent's middle and y up, then as a transform to screen pixels. PlaceOf climbs to
 * the nearest Canvas, or to the screen if there is none, and PlaceWithin adds one level at a time
 * on the way back. A GridLayout on the parent takes precedence over the child's own UiRect.
 */
#include "platform/ui/UiRect.h"

#include "platform/scene/TypeBuilder.h"
#include "platform/ui/Canvas.h"

namespace zephyrant {

ZEPHYRANT_COMPONENT(UiRect);
ZEPHYRANT_COMPONENT(GridLayout);

namespace {

/// 1 for each axis along which the anchor stretches.
Vec2 Stretch(Anchor anchor) {
    // These comparisons rely on the order of the enum: the plain anchors, then Fill, then the
    // three that stretch along x, then the three that stretch along y.
    if (anchor <= Anchor::Fill)
        return Vec2(anchor == Anchor::Fill ? 1 : 0);
    return anchor <= Anchor::FillBottom ? Vec2(1, 0) : Vec2(0, 1);
}

Rect RectWithin(Vec2 parentSize, const SceneObject& child) {
    if (const auto* grid = child.Parent()->GetComponent<GridLayout>())
        return grid->CellOf(child, parentSize);
    const auto* rect = child.GetComponent<UiRect>();
    const Anchor anchor = rect ? rect->Anchor : Anchor::Fill;
    Vec2 size = parentSize * Stretch(anchor) + (rect ? rect->Size : Vec2(0));
    if (const auto* grid = child.GetComponent<GridLayout>(); grid && grid->FitsHeight)
        size.y = grid->RowsHeight();
    // The free space is shared out by the anchor. With a parent 200 wide, a width of 50 and
    // Anchor::Right, the centre is at (200 - 50) * 0.5 = 75, so the right edge meets the parent's
    // at 100.
    return Rect::FromCenter((parentSize - size) * AnchorPoint(anchor), size);
}

} // namespace

Vec2 AnchorPoint(Anchor anchor) {
    // One entry for each anchor from Fill on, in the enum's order. A stretched axis is held at its
    // middle.
    constexpr Anchor HeldAt[] = {Anchor::Center, Anchor::Top,    Anchor::Center, Anchor::Bottom,
                                 Anchor::Left,   Anchor::Center, Anchor::Right};
    if (anchor >= Anchor::Fill)
        anchor = HeldAt[static_cast<int>(anchor) - static_cast<int>(Anchor::Fill)];
    // The first nine anchors form a 3 by 3 table read row by row: BottomRight is 8, which gives
    // (0.5, -0.5).
    const int index = static_cast<int>(anchor);
    return Vec2(index % 3 - 1, 1 - index / 3) / 2.0f;
}

float GridLayout::RowsHeight() const {
    const int columns = std::max(Columns, 1);
    // Rounds up: 7 children in 3 columns need (7 + 2) / 3 = 3 rows.
    const int rows = (ActiveChildrenBefore(nullptr) + columns - 1) / columns;
    // The last row has no spacing below it. Without children the sum would be negative, hence the
    // lower bound of 0.
    return std::max(0.0f, static_cast<float>(rows) * (Cell.y + Spacing.y) - Spacing.y);
}

Rect GridLayout::CellOf(const SceneObject& child, Vec2 size) const {
    const int columns = std::max(Columns, 1);
    const int index = ActiveChildrenBefore(&child);
    // With a width of 320, 3 columns and a spacing of 10, a cell is 330 / 3 - 10 = 100 wide.
    const Vec2 cell(Cell.x > 0 ? Cell.x : (size.x + Spacing.x) / static_cast<float>(columns) - Spacing.x, Cell.y);
    const Vec2 fromTopLeft = Vec2(index % columns, index / columns) * (cell + Spacing) + cell / 2.0f;
    return Rect::FromCenter((fromTopLeft - size / 2.0f) * Vec2(1, -1), cell);
}

int GridLayout::ActiveChildrenBefore(const SceneObject* child) const {
    int count = 0;
    for (std::size_t i = 0; i < Object().ChildCount() && &Object().Child(i) != child; ++i)
        count += Object().Child(i).IsActive() ? 1 : 0;
    return count;
}

UiPlace PlaceOf(const SceneObject& object) {
    if (const auto* canvas = object.GetComponent<Canvas>())
        return canvas->Place();
    return object.Parent() ? PlaceWithin(PlaceOf(*object.Parent()), object) : Canvas::ScreenPlace();
}

UiPlace PlaceWithin(const UiPlace& parent, const SceneObject& child) {
    const Rect rect = RectWithin(parent.Size, child);
    const Affine local = Affine::From(rect.Center() + child.LocalPosition(), child.LocalRotation(), child.LocalScale());
    return {parent.ToScreen * local, rect.Size()};
}

} // namespace zephyrant
