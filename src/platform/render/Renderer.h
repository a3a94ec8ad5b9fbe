#pragma once

#include "platform/render/Batcher.h"
#include "platform/scene/Component.h"

#include <optional>

namespace zephyrant {

class Camera;

/// The look that renderers and groups of them have in common.
class Painted : public Component {
public:
    /// Higher orders are drawn over lower ones; equal ones in the order they were made.
    int Order = 0;
    zephyrant::Color Color;
    /// 0..1: turns a sprite's own colours to white, as when it is hit.
    float Flash = 0;

    static void Describe(auto& type) {
        Component::Describe(type);
        type.Field("Order", &Painted::Order);
        type.Field("Color", &Painted::Color);
        type.Field("Flash", &Painted::Flash).Within(Fraction);
    }
};

/// Makes one picture of all renderers on and below its object, such as a cut-out rig. They are drawn together at the
/// group's order, their own orders counting only among themselves, and take on its colour and flash.
class RendererGroup : public Painted {
public:
    static void Describe(auto& type) {
        Painted::Describe(type);
        type.Operation("Blink", &RendererGroup::Blink);
    }

    /// A flash that fades by itself.
    void Blink();
    /// `Flash`, or what is left of a blink if that is more.
    float VisibleFlash() const;

    void OnDisable() override { blinkEnd_ = 0; }

private:
    double blinkEnd_ = 0;
};

/// A component that cameras draw while it is enabled.
class Renderer : public Painted {
public:
    bool Additive = false;

    static void Describe(auto& type) {
        Painted::Describe(type);
        type.Field("Additive", &Renderer::Additive);
    }

    /// All that is drawn, in the object's own space, so that what is out of view can be skipped. With none, the
    /// renderer is always asked to draw.
    virtual std::optional<Rect> LocalBounds() const { return std::nullopt; }
    /// The batcher's transform starts in the object's own space; `camera.WorldToScreen()` is the world's. `paint` holds
    /// the colour and flash of the renderer and of its groups.
    virtual void Draw(Batcher& batcher, const Camera& camera, const Paint& paint) = 0;

    /// An override calls these too.
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RendererList;
    std::size_t place_ = 0;
};

} // namespace zephyrant
