#pragma once

#include "platform/ui/UiRect.h"

namespace zephyrant {

/// The root of a tree of interface objects, which is drawn over the scene with parents behind their children. It is
/// as large as the screen and at least 1280 by 720 units. Disabled, it is neither seen nor touched.
class Canvas : public Component {
public:
    /// Higher ones lie on top.
    int Order = 0;
    /// Centres the canvas on the object's place in the world, as the main camera sees it: a speech bubble.
    bool FollowsWorld = false;

    static void Describe(auto& type) {
        Component::Describe(type);
        type.Field("Order", &Canvas::Order);
        type.Field("FollowsWorld", &Canvas::FollowsWorld);
    }

    static UiPlace ScreenPlace();
    UiPlace Place() const;

    void OnEnable() override;
};

/// Fades the object with all below it, and switches their controls together.
class CanvasGroup : public Component {
public:
    float Alpha = 1;
    bool Interactable = true;
    /// When off, pointers pass through.
    bool BlocksPointer = true;
    /// Raises Alpha to 1 quickly, in real time, whenever the object is shown.
    bool FadesIn = false;

    static void Describe(auto& type) {
        Component::Describe(type);
        type.Field("Alpha", &CanvasGroup::Alpha).Within(Fraction);
        type.Field("Interactable", &CanvasGroup::Interactable);
        type.Field("BlocksPointer", &CanvasGroup::BlocksPointer);
        type.Field("FadesIn", &CanvasGroup::FadesIn);
    }

    void OnEnable() override;

private:
    Routine FadeIn();
};

} // namespace zephyrant
