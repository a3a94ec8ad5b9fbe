#pragma once

#include "platform/scene/Component.h"

namespace zephyrant {

/// The point of its parent that a rectangle holds on to, with the same point of its own. The Fill anchors stretch it
/// along one axis or both.
enum class Anchor {
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight,
    Fill,
    FillTop,
    FillMiddle,
    FillBottom,
    FillLeft,
    FillCenter,
    FillRight,
};

/// Where the anchor lies in a rectangle, from -0.5 to 0.5 on each axis (y up).
Vec2 AnchorPoint(Anchor anchor);

/// Where an interface object is on the screen.
struct UiPlace {
    /// From the object's own units, with the origin in its middle, to screen pixels.
    Affine ToScreen;
    Vec2 Size{0};

    Rect Local() const { return Rect::FromCenter(Vec2(0), Size); }
    Rect Bounds() const { return ToScreen.Bounds(Local()); }
    Vec2 ToLocal(Vec2 screenPoint) const { return ToScreen.Inverse().Point(screenPoint); }
    float PixelsPerUnit() const { return glm::length(ToScreen.Y); }
};

/// The rectangle of an object below a Canvas; an object without one fills its parent. The object's position is its
/// offset from the anchor (y up), and it turns and scales about its middle.
class UiRect : public Component {
public:
    zephyrant::Anchor Anchor = Anchor::Center;
    /// Along a stretched axis it is added to the parent's size: -20 leaves 10 free on each side.
    Vec2 Size{0};
    /// Pixels either way, beyond the largest screen and the shipped overlays of 9000.
    static constexpr NumberRange Extent{-16384, 16384};
    /// Hides what lies below the object and outside the rectangle.
    bool Clip = false;
    /// Shows the object over the rest of its canvas, unclipped: a pop-up.
    bool Raised = false;

    static void Describe(auto& type) {
        Component::Describe(type);
        type.Field("Anchor", &UiRect::Anchor);
        type.Field("Size", &UiRect::Size).Within(Extent);
        type.Field("Clip", &UiRect::Clip);
        type.Field("Raised", &UiRect::Raised);
    }
};

/// Lays the object's active children out in rows from its top left corner, each as large as a cell.
class GridLayout : public Component {
public:
    int Columns = 1;
    /// A width of 0 shares the object's width among the columns.
    Vec2 Cell{0, 48};
    Vec2 Spacing{0};
    /// Makes the object as high as its rows: the content of a scroll view.
    bool FitsHeight = false;

    static void Describe(auto& type) {
        Component::Describe(type);
        type.Field("Columns", &GridLayout::Columns).Within(NotNegative);
        type.Field("Cell", &GridLayout::Cell).Within(NotNegative);
        type.Field("Spacing", &GridLayout::Spacing).Within(NotNegative);
        type.Field("FitsHeight", &GridLayout::FitsHeight);
    }

    float RowsHeight() const;
    /// A child's cell within the object, whose size is given.
    Rect CellOf(const SceneObject& child, Vec2 size) const;

private:
    /// All of them for null.
    int ActiveChildrenBefore(const SceneObject* child) const;
};

/// Worked out on demand, so it is never stale and needs no drawing.
UiPlace PlaceOf(const SceneObject& object);
UiPlace PlaceWithin(const UiPlace& parent, const SceneObject& child);

} // namespace zephyrant
