/*
 * Finds controls by the end of their scene path, clicks them through the input devices and lists
 * those that can be clicked. ClickControl and ClickableControls both look at the immediate-mode
 * buttons first and then at Selectable components. AccessTo judges the latter and gives either a
 * point to click or the reason why there is none. While an immediate-mode button is up, it refuses
 * every Selectable.
 */
#include "platform/ui/UiProbe.h"

#include "platform/input/Input.h"
#include "platform/scene/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ImmediateGui.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiSystem.h"

namespace zephyrant {

namespace {

/// Where a control can be clicked, or else why it cannot.
struct Access {
    std::optional<Vec2> Point;
    std::string Obstacle;
};

std::vector<ImmediateGui::Element> ImmediateButtons() {
    std::vector<ImmediateGui::Element> buttons;
    if (const auto* gui = Application::Current().Find<ImmediateGui>())
        std::ranges::copy_if(gui->Elements(), std::back_inserter(buttons), &ImmediateGui::Element::IsButton);
    return buttons;
}

Access AccessTo(const Selectable& control, const UiTree& tree) {
    const UiNode* node = tree.Find(control.Object());
    // Only the part inside the clip counts, and the click goes to the middle of that part. A
    // control that spans 0 to 100 but is clipped at 60 is clicked at 30, not at 50.
    const Rect visible = node ? node->Place.Bounds().Intersection(node->Clip) : Rect();
    if (!node || visible.IsEmpty() || node->Alpha <= 0)
        return {{}, "hidden"};
    if (!control.IsUsable())
        return {{}, "not interactable"};
    if (!ImmediateButtons().empty())
        return {{}, "covered by a dialog"};
    // Null means that nothing at the point takes pointers, not even the control itself.
    const SceneObject* cover = tree.HitTest(visible.Center());
    if (cover == &control.Object())
        return {visible.Center(), {}};
    return {{}, cover ? "covered by " + cover->Path() : "closed to pointers"};
}

void ScrollIntoView(const Selectable& control) {
    if (auto* scroller = control.Object().GetComponentInParent<ScrollView>()) {
        // Leftover speed could carry the content on between the press and the release, which fall
        // in different frames.
        scroller->Velocity = Vec2(0);
        scroller->ScrollBy(scroller->OffsetToReveal(control.Object()));
    }
}

} // namespace

void ClickControl(std::string_view pathEnd) {
    InputDevices& devices = Service<Input>().Devices();
    for (const ImmediateGui::Element& button : ImmediateButtons())
        if (button.Text == pathEnd)
            return devices.FeedClick(ImmediateGui::ToScreen(button.Area).Center());

    std::string reason = fmt::format("there is no control \"{}\"", pathEnd);
    bool wasShown = false;
    for (const Selectable* control : Service<World>().FindComponents<Selectable>(true)) {
        const std::string path = control->Object().Path();
        // The added slashes make whole path segments match: "Slot0" finds "Inventory/Slot0" but
        // not "Inventory/BigSlot0".
        if (!("/" + path).ends_with("/" + std::string(pathEnd)))
            continue;
        const bool isShown = control->Object().IsActiveInHierarchy();
        if (isShown)
            ScrollIntoView(*control);
        // The tree is built after the scrolling, because places worked out before it would be out
        // of date.
        const Access access = AccessTo(*control, Service<UiSystem>().Tree());
        if (access.Point)
            return devices.FeedClick(*access.Point);
        // Of several controls with that name, one on the screen is the likeliest to be meant.
        if (isShown || !wasShown)
            reason = fmt::format("{} is {}", path, access.Obstacle);
        wasShown = wasShown || isShown;
    }
    throw std::runtime_error(reason);
}

std::vector<std::string> ClickableControls() {
    std::vector<std::string> paths;
    for (const ImmediateGui::Element& button : ImmediateButtons())
        if (!button.Text.empty())
            paths.push_back(button.Text);
    // Nothing is scrolled here, so a control that is clipped away in a scroll view is left out,
    // although ClickControl may still reach it.
    const UiTree tree = Service<UiSystem>().Tree();
    for (const UiNode& node : tree.Nodes())
        if (const auto* control = node.Object->GetComponent<Selectable>(); control && AccessTo(*control, tree).Point)
            paths.push_back(node.Object->Path());
    return paths;
}

} // namespace zephyrant
