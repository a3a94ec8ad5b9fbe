#pragma once

#include "platform/ui/UiTree.h"

namespace zephyrant {

class Batcher;
class FocusScope;
class Navigator;
class PointerRouter;
class Selectable;

/// Draws the canvases, hands them the player's input and keeps the selection: `Service<UiSystem>()`.
class UiSystem {
public:
    UiSystem();
    ~UiSystem();

    /// The object that keys and gamepad act on, or null.
    SceneObject* Selected() const { return selected_.Get(); }
    /// Null clears the selection.
    void Select(SceneObject* object);
    /// The topmost open panel, or null while the keys belong to the game.
    FocusScope* TopScope() const;

    UiTree Tree() const;
    /// The control works as if it had been clicked, provided that it is usable.
    void Activate(Selectable& control);
    bool IsPressed(const Selectable& control) const;
    /// Under the mouse, or selected while the player uses keys.
    bool IsHighlighted(const Selectable& control) const;

    /// Just before a control acts on a click or a submit.
    Event<Selectable&> Activating;
    /// A key has moved the selection.
    Event<> Navigated;

    /// Each is known for as long as the result is held.
    Subscription Add(Canvas& canvas);
    Subscription Add(FocusScope& scope);

private:
    void Update();
    void Draw(Batcher& batcher) const;
    void DrawFocus(Batcher& batcher, const UiTree& tree) const;

    std::vector<Handle<Canvas>> canvases_;
    std::vector<Handle<FocusScope>> scopes_;
    Handle<SceneObject> selected_;
    std::unique_ptr<PointerRouter> pointers_;
    std::unique_ptr<Navigator> navigator_;
    Subscriptions subscriptions_;
};

} // namespace zephyrant
