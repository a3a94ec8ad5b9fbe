#pragma once

#include "platform/ui/UiRect.h"

namespace zephyrant {

class Canvas;

/// An active interface object with everything that it inherits from those above it.
struct UiNode {
    SceneObject* Object;
    UiPlace Place;
    /// The part of the screen in which it can show.
    Rect Clip;
    float Alpha = 1;
    bool IsTouchable = true;

    bool Contains(Vec2 screenPoint) const;
};

/// What the canvases show at this moment, from back to front. Good until the end of the frame.
class UiTree {
public:
    explicit UiTree(const std::vector<Handle<Canvas>>& canvases);

    /// Both point into the tree, so a tree that is about to go gives neither.
    const std::vector<UiNode>& Nodes() const& { return nodes_; }
    const std::vector<UiNode>& Nodes() const&& = delete;
    const UiNode* Find(const SceneObject& object) const&;
    const UiNode* Find(const SceneObject& object) const&& = delete;
    /// The frontmost object that takes a pointer at that point, or null.
    SceneObject* HitTest(Vec2 screenPoint) const;

private:
    void Add(UiNode node, std::vector<UiNode>& raised);

    std::vector<UiNode> nodes_;
};

} // namespace zephyrant
