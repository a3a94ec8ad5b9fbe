#pragma once

#include "platform/render/Material.h"
#include "platform/render/Renderer.h"

namespace zephyrant {

/// Fills the view with a material, behind everything else. The material is told the view's width over its height as
/// "_Aspect".
class Skybox : public Renderer {
public:
    zephyrant::Material Material;

    Skybox() { Order = -1000; }

    static void Describe(auto& type) {
        Renderer::Describe(type);
        type.Field("Material", &Skybox::Material);
    }

    /// The material of the scene's sky, if it has one.
    static zephyrant::Material* Current();

    void OnEnable() override;
    void Draw(Batcher& batcher, const Camera& camera, const Paint& paint) override;
};

} // namespace zephyrant
