#pragma once

#include "platform/base/Handle.h"
#include "platform/base/Math.h"
#include "platform/input/InputDevices.h"

namespace zephyrant {

class SceneObject;
class ScrollView;
class Selectable;
class UiSystem;

/// Turns the mouse and each finger into hovers, presses, clicks and drags.
class PointerRouter {
public:
    explicit PointerRouter(UiSystem& ui) : ui_(ui) {}

    void Update(const InputDevices& devices);
    /// Lets go of everything without a click.
    void Cancel();

    bool IsPressed(const Selectable& control) const;
    bool IsHovered(const Selectable& control) const;

private:
    /// A pointer that is down, and what it went down on.
    struct Press {
        int PointerId;
        Vec2 Start;
        Handle<Selectable> Control;
        Handle<ScrollView> Scroller;
        bool IsDragging = false;
    };

    void Route(const Pointer& pointer, Vec2 wheel);
    void Begin(const Pointer& pointer, SceneObject* hit);
    void Continue(Press& press, const Pointer& pointer, SceneObject* hit);

    UiSystem& ui_;
    std::vector<Press> presses_;
    Handle<Selectable> hovered_;
};

} // namespace zephyrant
