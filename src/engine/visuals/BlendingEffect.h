#pragma once

#include "engine/editor/InspectorAttributes.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"

namespace zephyrant {

/// Blends a texture, such as frost, over the camera's picture and distorts the picture beneath it by a normal map.
/// While a texture or the shader is missing, the picture passes unchanged.
class BlendingEffect : public ImageEffect {
public:
    /// 0..1, between the two bounds.
    float Amount = 0.5f;
    float MinBlendingValue = 0;
    float MaxBlendingValue = 1;
    float EdgeSharpness = 1;
    float SeeThroughness = 0.2f;
    float Distortion = 0.1f;
    Sprite MainTexture;
    Sprite NormalTexture;
    zephyrant::Shader Shader;

    static void Describe(auto& type) {
        Component::Describe(type);
        type.Field("Amount", &BlendingEffect::Amount).With(RangeAttribute{0, 1});
        type.Field("MinBlendingValue", &BlendingEffect::MinBlendingValue).With(RangeAttribute{0, 1});
        type.Field("MaxBlendingValue", &BlendingEffect::MaxBlendingValue).With(RangeAttribute{0, 1});
        type.Property("EdgeSharpness", &BlendingEffect::EdgeSharpness,
                      [](BlendingEffect& effect, float edited) { effect.EdgeSharpness = std::max(edited, 1.0f); });
        type.Field("SeeThroughness", &BlendingEffect::SeeThroughness);
        type.Field("Distortion", &BlendingEffect::Distortion);
        type.Field("MainTexture", &BlendingEffect::MainTexture);
        type.Field("NormalTexture", &BlendingEffect::NormalTexture);
        type.Field("Shader", &BlendingEffect::Shader);
    }

    /// Empty until the first picture that could be blended.
    const Material& GetMaterial() const { return material_; }

    void RenderImage(const RenderTarget& source, RenderTarget& destination) override;

private:
    Material material_;
};

} // namespace zephyrant
