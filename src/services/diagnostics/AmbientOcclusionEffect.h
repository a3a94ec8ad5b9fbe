#pragma once

#include "platform/render/Camera.h"
#include "platform/render/Material.h"

namespace zephyrant {

/// Darkens the creases of a camera's picture. Changed fields reach the material at the next UpdateMaterialProperties.
class AmbientOcclusionEffect : public ImageEffect {
public:
    /// The least difference in brightness that counts as an edge.
    float Threshold = 0.1f;
    /// In pixels.
    float Radius = 12;
    int Samples = 8;
    float Intensity = 0.5f;
    /// How far bright things are spared.
    float LumaProtect = 0.1f;
    bool Blur = true;
    /// Shows the occlusion alone.
    bool ShowAO = false;
    /// Only what lies towards `Direction` occludes.
    bool Directional = false;
    Vec2 Direction{-1, 1};
    /// Divides the working resolution; less than 1 counts as 1.
    int Downsampling = 1;

    static void Describe(auto& type) {
        Component::Describe(type);
        type.Field("Threshold", &AmbientOcclusionEffect::Threshold).Within(Fraction);
        type.Field("Radius", &AmbientOcclusionEffect::Radius).Within(NotNegative);
        type.Field("Samples", &AmbientOcclusionEffect::Samples).Within(NotNegative);
        type.Field("Intensity", &AmbientOcclusionEffect::Intensity).Within(Fraction);
        type.Field("LumaProtect", &AmbientOcclusionEffect::LumaProtect).Within(Fraction);
        type.Field("Blur", &AmbientOcclusionEffect::Blur);
        type.Field("ShowAO", &AmbientOcclusionEffect::ShowAO);
        type.Field("Directional", &AmbientOcclusionEffect::Directional);
        type.Field("Direction", &AmbientOcclusionEffect::Direction);
        type.Field("Downsampling", &AmbientOcclusionEffect::Downsampling).Within(NotNegative);
    }

    /// The effect on the first camera that has one, or null.
    static AmbientOcclusionEffect* Instance();

    void UpdateMaterialProperties();
    const Material& GetMaterial() const { return material_; }

    void OnEnable() override;
    void RenderImage(const RenderTarget& source, RenderTarget& destination) override;

private:
    Material material_;
};

} // namespace zephyrant
