/*
 * Draws a material over the view and lets other code find the material of the sky in use.
 */
#include "platform/render/Skybox.h"

#include "platform/scene/TypeBuilder.h"

namespace zephyrant {
namespace {

// The sky enabled last; while it is disabled or gone, Current gives null rather than an earlier
// one.
struct LatestSky {
    Handle<Skybox> Sky;
};

} // namespace

Material* Skybox::Current() {
    Skybox* sky = Service<LatestSky>().Sky.Get();
    return sky && sky->IsActiveAndEnabled() ? &sky->Material : nullptr;
}

void Skybox::OnEnable() {
    Renderer::OnEnable();
    Service<LatestSky>().Sky = this;
}

void Skybox::Draw(Batcher& batcher, const Camera&, const Paint&) {
    if (!Material)
        return;
    batcher.Flush();
    Material.Set("_Aspect", batcher.Size().x / batcher.Size().y);
    Material.Draw();
}

ZEPHYRANT_COMPONENT(Skybox);

} // namespace zephyrant
