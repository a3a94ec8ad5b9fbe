/*
 * Tracks the enabled cameras and renders the one enabled last when the screen asks for its
 * cameras. Without image effects the scene goes straight to the screen; otherwise it goes into a
 * temporary target and from effect to effect until the last one writes to the screen. DrawScene
 * lays down the background, the renderers and then the overlays.
 */
#include "platform/render/Camera.h"

#include "platform/render/Material.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/RendererList.h"
#include "platform/render/Screen.h"
#include "platform/scene/TypeBuilder.h"
#include "platform/scene/World.h"

namespace zephyrant {

class CameraList {
public:
    std::vector<Camera*> Enabled;

private:
    // Declared after Enabled and so destroyed before it, which ends the subscription while the
    // list it reads still exists.
    Subscription drawing_ = Service<Screen>().DrawingCameras.Subscribe([this](Batcher& batcher) {
        if (!Enabled.empty())
            Enabled.back()->Render(batcher);
    });
};

namespace {

template <class T>
std::vector<T*> EnabledOn(const SceneObject& object) {
    std::vector<T*> components = object.GetComponents<T>();
    std::erase_if(components, [](const T* component) { return !component->IsActiveAndEnabled(); });
    return components;
}

} // namespace

Camera* Camera::Main() {
    const SceneObject* object = Service<World>().FindWithTag("MainCamera");
    return object ? object->GetComponent<Camera>() : nullptr;
}

std::vector<Camera*> Camera::All() {
    // Returns a copy, so callers may enable or disable cameras while walking through it.
    return Service<CameraList>().Enabled;
}

void Camera::OnEnable() {
    Service<CameraList>().Enabled.push_back(this);
}

void Camera::OnDisable() {
    // The order of the others is kept, so the camera enabled before this one takes over.
    std::erase(Service<CameraList>().Enabled, this);
}

Vec2 Camera::Extents() const {
    const Vec2 screen = Service<Screen>().Size();
    // A Size of 5.625 on a screen of 1920 by 1080 gives 10 by 5.625 units.
    return {Size * screen.x / screen.y, Size};
}

Rect Camera::View() const {
    return Rect::FromCenter(Object().DrawTransform().Origin, Extents() * 2.0f);
}

Affine Camera::WorldToScreen() const {
    // On a screen 1080 pixels high, a Size of 5.625 gives 96 pixels per unit.
    const float pixelsPerUnit = Service<Screen>().Size().y / (2 * Size);
    return {{pixelsPerUnit, 0}, {0, pixelsPerUnit}, -View().Min * pixelsPerUnit};
}

void Camera::Render(Batcher& batcher) {
    RenderTarget screen = RenderTarget::OfScreen();
    const auto effects = EnabledOn<ImageEffect>(Object());
    if (effects.empty()) {
        DrawScene(batcher, screen);
        return;
    }

    TemporaryTarget source = TakeTemporaryTarget(screen.Width(), screen.Height());
    DrawScene(batcher, *source);
    // The queued scene must reach the source before the first effect reads it.
    batcher.Flush();
    for (ImageEffect* effect : effects) {
        TemporaryTarget next =
            effect == effects.back() ? nullptr : TakeTemporaryTarget(screen.Width(), screen.Height());
        RenderTarget& destination = next ? *next : screen;
        // Cleared only once RenderImage has returned, so an exception on the way leaves it set.
        bool hasFailed = true;
        effect->Guard([&] {
            effect->RenderImage(*source, destination);
            hasFailed = false;
        });
        // One that fails passes the picture on as it is, rather than leaving a black frame.
        if (hasFailed)
            Blit(*source, destination);
        // This effect's result becomes the next one's source.
        source = std::move(next);
    }
    screen.Bind();
}

void Camera::DrawScene(Batcher& batcher, RenderTarget& target) {
    target.Clear(Background);
    Service<RendererList>().Draw(batcher, *this);
    for (CameraOverlay* overlay : EnabledOn<CameraOverlay>(Object())) {
        // Reset for each overlay, as the renderers or the overlay before may have left a transform
        // behind.
        batcher.SetTransform({});
        overlay->Guard([&] { overlay->DrawOver(batcher, *this); });
    }
}

ZEPHYRANT_COMPONENT(Camera);

} // namespace zephyrant
