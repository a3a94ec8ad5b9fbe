/*
 * Turns the phases of pointers into hovering, scrolling, drags and activation. For each pointer,
 * Route finds the object under it, Begin records a press, and Continue updates that press until
 * the pointer is up. The release then activates the control if the pointer is still over it.
 * Presses are found by pointer id, so several fingers can act at once.
 */
#include "platform/ui/PointerRouter.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiTree.h"

namespace zephyrant {

namespace {

/// How far a pointer moves, in canvas units, before a press in a scroll view becomes a drag.
constexpr float DragThreshold = 12;

Selectable* UsableControl(const SceneObject* object) {
    Selectable* control = object ? object->GetComponent<Selectable>() : nullptr;
    return control && control->IsUsable() ? control : nullptr;
}

} // namespace

void PointerRouter::Update(const InputDevices& devices) {
    for (const Pointer& pointer : devices.Pointers())
        Route(pointer, pointer.IsMouse() ? devices.Wheel() : Vec2(0));
}

// Pointers that are still down find no press afterwards, so lifting them activates nothing.
void PointerRouter::Cancel() {
    presses_.clear();
    hovered_ = nullptr;
}

bool PointerRouter::IsPressed(const Selectable& control) const {
    return std::ranges::any_of(presses_, [&](const Press& press) { return press.Control == &control; });
}

bool PointerRouter::IsHovered(const Selectable& control) const {
    return hovered_ == &control;
}

void PointerRouter::Route(const Pointer& pointer, Vec2 wheel) {
    // A pointer at rest costs no walk of the tree.
    const bool isAtRest = pointer.Delta == Vec2(0) && wheel == Vec2(0) &&
                          (pointer.Phase == PointerPhase::Hovering || pointer.Phase == PointerPhase::Stationary);
    SceneObject* hit = isAtRest ? nullptr : ui_.Tree().HitTest(pointer.Position);
    // A mouse at rest has no hit, which does not mean that it left the control; the hovered one
    // stays.
    if (pointer.IsMouse() && !isAtRest)
        hovered_ = UsableControl(hit);
    if (ScrollView* scroller = hit && wheel != Vec2(0) ? hit->GetComponentInParent<ScrollView>() : nullptr)
        scroller->Wheel(wheel);
    if (pointer.Phase == PointerPhase::Began)
        Begin(pointer, hit);

    const auto press = std::ranges::find(presses_, pointer.Id, &Press::PointerId);
    if (press == presses_.end())
        return;
    Continue(*press, pointer, hit);
    if (pointer.IsDown())
        return;
    // Taken out before the press is erased, and erased before Activate, during which IsPressed no
    // longer counts this press.
    const Handle<Selectable> held = press->Control;
    presses_.erase(press);
    // A drag has cleared the control by now, so letting go of a scrolled list presses nothing in
    // it.
    if (held && &held->Object() == hit)
        ui_.Activate(*held);
}

void PointerRouter::Begin(const Pointer& pointer, SceneObject* hit) {
    Selectable* control = UsableControl(hit);
    // A press may hold both a control and a scroll view; the distance moved decides between them.
    // A control that keeps drags leaves the scroll view out.
    ScrollView* scroller =
        hit && !(control && control->KeepsDrags()) ? hit->GetComponentInParent<ScrollView>() : nullptr;
    presses_.push_back({pointer.Id, pointer.Position, control, scroller});
    // Touching a list that still glides stops it.
    if (scroller)
        scroller->Velocity = Vec2(0);
    if (control && control->Navigable)
        ui_.Select(hit);
}

void PointerRouter::Continue(Press& press, const Pointer& pointer, SceneObject* hit) {
    // The press loses the control for good, even if that becomes usable again before the release.
    if (press.Control && !press.Control->IsUsable())
        press.Control = nullptr;
    // A finger may slide from one such control to the next, and the release then activates the
    // last one.
    if (Selectable* under = UsableControl(hit);
        under && under->FollowsFinger && press.Control && press.Control->FollowsFinger)
        press.Control = under;
    // Measured from the start of the press, so slow movement adds up. At 1.5 pixels per unit a
    // drag begins beyond 18 pixels, and coming back does not end it.
    if (press.Scroller &&
        glm::distance(pointer.Position, press.Start) > DragThreshold * Canvas::ScreenPlace().PixelsPerUnit()) {
        press.IsDragging = true;
        press.Control = nullptr;
    }
    if (press.IsDragging && press.Scroller)
        press.Scroller->Drag(pointer.Delta);
    else if (press.Control)
        press.Control->OnHeld(pointer.Position);
}

} // namespace zephyrant
