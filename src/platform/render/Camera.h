#pragma once

#include "platform/base/Color.h"
#include "platform/scene/Component.h"

namespace zephyrant {

class Batcher;
class RenderTarget;

/// An orthographic view of the world, centred on its object and filling the screen. Of several enabled cameras, the one
/// enabled last is shown.
/// A camera's half height: from half the hero's height, who is then all that is seen, to the edge of the world.
inline constexpr NumberRange CameraSize{1, WorldExtent};

class Camera : public Component {
public:
    /// Half the height of the view, in units.
    float Size = 5.625f;
    Color Background = Colors::Black;

    static void Describe(auto& type) {
        Component::Describe(type);
        type.Field("Size", &Camera::Size).Within(CameraSize);
        type.Field("Background", &Camera::Background);
    }

    /// The camera on the active object tagged "MainCamera", if there is one.
    static Camera* Main();
    /// The enabled ones.
    static std::vector<Camera*> All();

    /// Half the width and height of the view, in units.
    Vec2 Extents() const;
    /// What is seen of the world.
    Rect View() const;
    /// To pixels from the bottom left of the screen.
    Affine WorldToScreen() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class CameraList;

    void Render(Batcher& batcher);
    void DrawScene(Batcher& batcher, RenderTarget& target);
};

/// On a camera's object: draws over the camera's picture while it is enabled. Far cheaper than an ImageEffect.
class CameraOverlay : public Component {
public:
    /// The batcher is in screen pixels.
    virtual void DrawOver(Batcher& batcher, const Camera& camera) = 0;
};

/// On a camera's object: reworks the camera's picture while it is enabled, in the order of the components.
class ImageEffect : public Component {
public:
    /// Must fill `destination`. If it throws, the camera fills it with `source` unchanged.
    virtual void RenderImage(const RenderTarget& source, RenderTarget& destination) = 0;
};

} // namespace zephyrant
