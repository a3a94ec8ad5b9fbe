/*
 * Flattens the canvases into one list of nodes in painting order, with place, clip, alpha and
 * touchability handed down from parent to child. Each canvas is walked depth first, a parent
 * before its children, and raised objects are set aside until the rest of their canvas is done.
 * HitTest reads the same list backwards, so what is painted last is hit first.
 */
#include "platform/ui/UiTree.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/Selectable.h"

namespace zephyrant {

namespace {

bool TakesPointers(const SceneObject& object) {
    return std::ranges::any_of(object.GetComponents<UiElement>(), [](const UiElement* element) {
        return element->IsEnabled() && element->TakesPointers();
    });
}

} // namespace

bool UiNode::Contains(Vec2 screenPoint) const {
    // The determinant is tested before ToLocal, since an object scaled to zero has no inverse.
    // Testing in local units follows the true shape of a turned object, not its bounding box.
    return Clip.Contains(screenPoint) && Place.ToScreen.Determinant() != 0 &&
           Place.Local().Contains(Place.ToLocal(screenPoint));
}

UiTree::UiTree(const std::vector<Handle<Canvas>>& canvases) {
    const Rect screen = Canvas::ScreenPlace().Bounds();
    for (const Handle<Canvas>& canvas : canvases) {
        std::vector<UiNode> roots{{&canvas->Object(), canvas->Place(), screen}};
        // Add may append raised objects to this very vector, so the loop uses an index and asks
        // for the size each time; iterators would not survive the growth.
        for (std::size_t i = 0; i < roots.size(); ++i) {
            roots[i].Clip = screen;
            Add(roots[i], roots);
        }
    }
}

void UiTree::Add(UiNode node, std::vector<UiNode>& raised) {
    const SceneObject& object = *node.Object;
    // A group affects its own object as well as those below. Once one group lets pointers through,
    // no group further down can undo it.
    if (const auto* group = object.GetComponent<CanvasGroup>()) {
        node.Alpha *= group->Alpha;
        node.IsTouchable = node.IsTouchable && group->BlocksPointer;
    }
    // Stored before the clip and the tint are changed, because those changes are meant for the
    // children alone.
    nodes_.push_back(node);
    if (object.ChildCount() == 0)
        return;

    if (const auto* rect = object.GetComponent<UiRect>(); rect && rect->Clip)
        node.Clip = node.Clip.Intersection(node.Place.Bounds());
    if (auto* control = object.GetComponent<Selectable>())
        node.Alpha *= control->Tint().A;
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        SceneObject& child = object.Child(i);
        // A nested canvas is not walked as a child; canvases enter the tree through the
        // constructor's list.
        if (!child.IsActive() || child.GetComponent<Canvas>())
            continue;
        const UiNode below{&child, PlaceWithin(node.Place, child), node.Clip, node.Alpha, node.IsTouchable};
        if (const auto* rect = child.GetComponent<UiRect>(); rect && rect->Raised)
            raised.push_back(below);
        else
            Add(below, raised);
    }
}

const UiNode* UiTree::Find(const SceneObject& object) const& {
    const auto found = std::ranges::find(nodes_, &object, &UiNode::Object);
    return found == nodes_.end() ? nullptr : &*found;
}

SceneObject* UiTree::HitTest(Vec2 screenPoint) const {
    // An object that takes no pointers does not stop the search, so the point falls through to
    // what lies behind it.
    const auto hit = std::find_if(nodes_.rbegin(), nodes_.rend(), [screenPoint](const UiNode& node) {
        return node.IsTouchable && node.Contains(screenPoint) && TakesPointers(*node.Object);
    });
    return hit == nodes_.rend() ? nullptr : hit->Object;
}

} // namespace zephyrant
