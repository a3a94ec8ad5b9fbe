/*
 * Turns each collider's measurements and its object's transform into convex pieces in world space.
 * Bounds and Validate both pass the result of Map to Outline, so each kind of collider supplies
 * only its own outline. Boxes and polygons may first borrow measurements from a Shape in OnCreate,
 * and a polygon has no pieces until then. Switching on enters a collider in Physics, and switching
 * off takes it out.
 */
#include "platform/physics/Collider.h"

#include "platform/base/DataLimits.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Shape.h"
#include "platform/scene/TypeBuilder.h"

namespace zephyrant {

ZEPHYRANT_COMPONENT(BoxCollider);
ZEPHYRANT_COMPONENT(CircleCollider);
ZEPHYRANT_COMPONENT(PolygonCollider);

namespace {

constexpr const char* NoBox = "a BoxCollider needs a Size, or a Shape on its object";
constexpr const char* NoOutline = "a PolygonCollider needs an outline that encloses an area and does not cross itself";

// A mirroring map turns a counter-clockwise outline clockwise, so the points are reversed to keep
// the winding on which outward face normals depend: a scale of (-1, 1) has determinant -1.
Convex Mapped(Convex polygon, const Affine& map) {
    const auto end = polygon.Points.begin() + polygon.Count;
    std::for_each(polygon.Points.begin(), end, [&](Vec2& point) { point = map.Point(point); });
    if (map.Determinant() < 0)
        std::reverse(polygon.Points.begin(), end);
    return polygon;
}

} // namespace

Rect Collider::Bounds() const {
    const Affine map = Map();
    // The stored bounds serve only while the collider is in the index with the map and extent it
    // was placed with; otherwise the outline is built afresh.
    if (proxy_ >= 0 && map == placed_.Map && Extent() == placed_.Extent)
        return bounds_;
    std::vector<Convex> pieces;
    Outline(map, pieces);
    return BoundsOf(pieces).value_or(Rect{map.Origin, map.Origin});
}

void Collider::Validate() const {
    std::vector<Convex> pieces;
    Outline(Map(), pieces);
    if (const std::optional<Rect> bounds = BoundsOf(pieces))
        RequireWithinWorld(*bounds, "its collider");
}

void Collider::OnEnable() {
    Service<Physics>().Add(*this);
}

void Collider::OnDisable() {
    Service<Physics>().Remove(*this);
}

Affine Collider::Map() const {
    Affine map = Object().LocalToWorld();
    // Offset is in the object's own units: with the object at (10, 0), unrotated and scaled by 2,
    // an Offset of (1, 0) puts the origin at (12, 0).
    map.Origin = map.Point(Offset);
    return map;
}

// Searching just the shorter list is enough only while each ignored pair stands in both.
bool Collider::Ignores(const Collider& other) const {
    const bool searchOwn = ignored_.size() <= other.ignored_.size();
    const auto& list = searchOwn ? ignored_ : other.ignored_;
    return std::find(list.begin(), list.end(), searchOwn ? &other : this) != list.end();
}

const std::vector<Collider::Listener>& Collider::Listeners() {
    if (componentsSeen_ != Object().ComponentCount()) {
        componentsSeen_ = Object().ComponentCount();
        listeners_.clear();
        for (Component* component : Object().GetComponents<Component>())
            if (auto* callbacks = dynamic_cast<ContactListener*>(component))
                listeners_.push_back({component, callbacks});
    }
    return listeners_;
}

void BoxCollider::OnCreate() {
    if (Size != Vec2(0))
        return;
    const auto* shape = GetComponent<Shape>();
    if (!shape)
        throw std::runtime_error(NoBox);
    Size = shape->Bounds().Size();
    // A Shape need not be centred on its object: one from (0, 0) to (2, 4) gives Size (2, 4) and
    // moves Offset by (1, 2).
    Offset += shape->Bounds().Center();
}

void BoxCollider::Validate() const {
    // One that starts switched off, such as an enemy's blow, may be given its Size before it is switched on.
    bool startsActive = true;
    for (const SceneObject* object = &Object(); object; object = object->Parent())
        startsActive = startsActive && object->IsActive();
    if (Size == Vec2(0) && !GetComponent<Shape>() && startsActive)
        throw std::invalid_argument(NoBox);
    Collider::Validate();
}

void BoxCollider::Outline(const Affine& map, std::vector<Convex>& pieces) const {
    pieces.push_back(Mapped(Convex::Box(Rect::FromCenter(Vec2(0), glm::abs(Size))), map));
}

void CircleCollider::Outline(const Affine& map, std::vector<Convex>& pieces) const {
    pieces.push_back(Convex::Circle(map.Origin, std::abs(Radius) * std::max(glm::length(map.X), glm::length(map.Y))));
}

void PolygonCollider::OnCreate() {
    if (const auto* shape = GetComponent<Shape>(); shape && Points.empty())
        Points = shape->Points;
    parts_ = SplitIntoConvex(Points);
    if (parts_.empty())
        throw std::runtime_error(NoOutline);
}

void PolygonCollider::Validate() const {
    // The outline that OnCreate takes: its own, or its Shape's.
    const auto* shape = GetComponent<Shape>();
    const std::vector<Vec2>& outline = Points.empty() && shape ? shape->Points : Points;
    // Limited before the split, whose cost climbs steeply with the number of points.
    RequireFewEnoughPoints(outline.size(), "its outline");
    if (!outline.empty() && SplitIntoConvex(outline).empty())
        throw std::invalid_argument(NoOutline);
    Collider::Validate();
}

void PolygonCollider::Outline(const Affine& map, std::vector<Convex>& pieces) const {
    for (const Convex& part : parts_)
        pieces.push_back(Mapped(part, map));
}

} // namespace zephyrant
