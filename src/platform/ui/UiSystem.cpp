/*
 * Connects the canvases with input and drawing. In the UiEvents phase Update feeds the pointer
 * router and the navigator; on the screen's Overlay event Draw paints the tree, then the focus
 * mark, then the immediate-mode interface. Canvases and focus scopes stay listed until the
 * Subscription that Add returned ends. The lists and the selection hold handles, while places and
 * stacking come from a UiTree built anew for each use.
 */
#include "platform/ui/UiSystem.h"

#include "platform/input/Input.h"
#include "platform/render/Batcher.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImmediateGui.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/PointerRouter.h"
#include "platform/ui/ScrollView.h"

namespace zephyrant {

namespace {

/// Ends an entry's place in one of the system's lists, if the system still exists by then.
template <class T>
Subscription Removal(std::vector<Handle<T>> UiSystem::*list, Handle<T> entry) {
    // Captures a pointer to member rather than a reference to the list, so nothing dangles when
    // the subscription outlives the system.
    return Subscription([list, entry] {
        if (UiSystem* ui = Application::Exists() ? Application::Current().Find<UiSystem>() : nullptr)
            std::erase(ui->*list, entry);
    });
}

void DrawNode(Batcher& batcher, const UiNode& node) {
    Color tint = Colors::White.WithAlpha(node.Alpha);
    if (auto* control = node.Object->GetComponent<Selectable>()) {
        // The node's alpha leaves out the control's own tint, which the tree passes on to children
        // only, so it is applied here exactly once.
        tint = tint * control->Tint();
        if (control->Frame)
            DrawPanel(batcher, control->Frame, node.Place.Local(), tint);
    }
    for (UiElement* element : node.Object->GetComponents<UiElement>())
        if (element->IsEnabled())
            element->Draw(batcher, node.Place, tint);
}

void DrawClipped(Batcher& batcher, const UiNode& node, const std::function<void()>& draw) {
    // The clip is in screen pixels, so it is pushed without a transform, and the node's own is set
    // only afterwards.
    batcher.SetTransform({});
    batcher.PushClip(node.Clip);
    batcher.SetTransform(node.Place.ToScreen);
    draw();
    batcher.PopClip();
}

} // namespace

UiSystem::UiSystem()
    : pointers_(std::make_unique<PointerRouter>(*this)), navigator_(std::make_unique<Navigator>(*this)) {
    Service<Input>();
    subscriptions_ += Application::Current().On(Phase::UiEvents).Subscribe([this] { Update(); });
    subscriptions_ += Service<Screen>().Overlay.Subscribe([this](Batcher& batcher) { Draw(batcher); });
}

// Defined here because the header only declares PointerRouter and Navigator, and unique_ptr needs
// the complete types to delete them.
UiSystem::~UiSystem() = default;

Subscription UiSystem::Add(Canvas& canvas) {
    const auto isAbove = [&](const Handle<Canvas>& other) { return other->Order > canvas.Order; };
    // Keeps the list in ascending order, with equals in the order in which they were added: a new
    // 5 among 0, 5, 9 goes just before the 9 and so lies in front of the older 5.
    canvases_.insert(std::ranges::find_if(canvases_, isAbove), canvas);
    return Removal<Canvas>(&UiSystem::canvases_, canvas);
}

Subscription UiSystem::Add(FocusScope& scope) {
    scopes_.emplace_back(scope);
    return Removal<FocusScope>(&UiSystem::scopes_, scope);
}

UiTree UiSystem::Tree() const {
    return UiTree(canvases_);
}

FocusScope* UiSystem::TopScope() const {
    if (scopes_.empty())
        return nullptr;
    FocusScope* top = nullptr;
    const UiTree tree = Tree();
    // Nodes run from back to front, so the last match is the topmost. A scope on an inactive
    // object has no node and is passed over.
    for (const UiNode& node : tree.Nodes())
        for (const Handle<FocusScope>& scope : scopes_)
            if (&scope->Object() == node.Object)
                top = scope.Get();
    return top;
}

void UiSystem::Select(SceneObject* object) {
    selected_ = object;
    const Selectable* control = object ? object->GetComponent<Selectable>() : nullptr;
    // A control under a press is selected but not scrolled to, as that would move it away from the
    // pointer.
    if (!control || IsPressed(*control))
        return;
    if (ScrollView* scroller = object->GetComponentInParent<ScrollView>())
        scroller->Reveal(*object);
}

void UiSystem::Activate(Selectable& control) {
    if (!control.IsUsable())
        return;
    Activating.Raise(control);
    control.Guard([&] { control.Activate(); });
}

bool UiSystem::IsPressed(const Selectable& control) const {
    return pointers_->IsPressed(control);
}

bool UiSystem::IsHighlighted(const Selectable& control) const {
    // Only one source counts at a time, so a hovered control and a selected one are not both
    // highlighted.
    return navigator_->ShowsFocus() ? selected_ == &control.Object() : pointers_->IsHovered(control);
}

void UiSystem::Update() {
    Input& input = Service<Input>();
    const auto* immediate = Application::Current().Find<ImmediateGui>();
    const bool isCovered = immediate && immediate->HasButtons();
    // Immediate-mode buttons take the interface over: a press in progress is cancelled, and the
    // navigator still runs, but with no scope to act on.
    if (isCovered)
        pointers_->Cancel();
    else
        pointers_->Update(input.Devices());
    navigator_->Update(isCovered ? nullptr : TopScope(), input);
}

void UiSystem::Draw(Batcher& batcher) const {
    const UiTree tree = Tree();
    // The list's order is also the painting order. Growing the bounds by 1 keeps nodes that lie
    // right at the edge of their clip.
    for (const UiNode& node : tree.Nodes())
        if (node.Alpha > 0 && node.Clip.Overlaps(node.Place.Bounds().Expanded(1)))
            DrawClipped(batcher, node, [&] { DrawNode(batcher, node); });
    DrawFocus(batcher, tree);
    // DrawClipped leaves the last node's transform set, which would otherwise displace the
    // immediate-mode interface.
    batcher.SetTransform({});
    if (const auto* immediate = Application::Current().Find<ImmediateGui>())
        immediate->Draw(batcher);
}

void UiSystem::DrawFocus(Batcher& batcher, const UiTree& tree) const {
    // A selected object that is inactive has no node, and so gets no mark.
    const UiNode* node = selected_ && navigator_->ShowsFocus() ? tree.Find(*selected_) : nullptr;
    if (!node)
        return;
    const auto* control = selected_->GetComponent<Selectable>();
    DrawClipped(batcher, *node,
                [&] { DrawFocusMark(batcher, node->Place.Local(), node->Alpha, control && control->IsRound); });
}

} // namespace zephyrant
