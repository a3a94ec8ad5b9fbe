/*
 * Declares two kinds of camera filter: overlays, which draw shapes through a batcher, and image
 * effects, which render a source target into a destination through a material of their own. The
 * public fields are read anew on each draw, so a change shows in the next one, and Describe lists
 * them with the ranges they must keep to.
 */
#pragma once

#include "platform/render/Camera.h"
#include "platform/render/Material.h"

namespace zephyrant {

// Used both for the materials below and for the parsing in CameraFilters.cpp, so the names cannot
// drift apart.
inline constexpr std::string_view AuraShader = "Aura";
inline constexpr std::string_view FxaaShader = "Fxaa";

/// Slow shafts of prismatic light from the top of the screen.
class RainbowFilter : public CameraOverlay {
public:
    // The mean strength of a shaft; the slow pulse takes 0.09 from 0.054 to 0.126.
    float Intensity = 0.09f;

    static void Describe(auto& type) {
        Component::Describe(type);
        type.Field("Intensity", &RainbowFilter::Intensity).Within(Fraction);
    }

    void DrawOver(Batcher& batcher, const Camera& camera) override;
};

// Slanting streaks that shift against the camera's movement.
class RainFilter : public CameraOverlay {
public:
    // Each drop is one quad per frame; 0 draws none.
    int Drops = 160;
    Color Tint{0.75f, 0.85f, 1, 0.4f};

    static void Describe(auto& type) {
        Component::Describe(type);
        type.Field("Drops", &RainFilter::Drops).Within(NotNegative);
        type.Field("Tint", &RainFilter::Tint);
    }

    void DrawOver(Batcher& batcher, const Camera& camera) override;
};

/// Reddens the edges of the screen.
class BloodHitFilter : public CameraOverlay {
public:
    /// 0..1.
    float Amount = 0.6f;

    static void Describe(auto& type) {
        Component::Describe(type);
        type.Field("Amount", &BloodHitFilter::Amount).Within(Fraction);
    }

    void DrawOver(Batcher& batcher, const Camera& camera) override;
};

/// Lets bright things glow into their surroundings.
class AuraFilter : public ImageEffect {
public:
    float Intensity = 0.8f;

    static void Describe(auto& type) {
        Component::Describe(type);
        type.Field("Intensity", &AuraFilter::Intensity).Within(Fraction);
    }

    void RenderImage(const RenderTarget& source, RenderTarget& destination) override;

private:
    // Belongs to the instance, as RenderImage writes this filter's Intensity into it.
    Material material_{Shader{std::string(AuraShader)}};
};

/// Smooths stepped edges.
class FxaaFilter : public ImageEffect {
public:
    void RenderImage(const RenderTarget& source, RenderTarget& destination) override;

private:
    Material material_{Shader{std::string(FxaaShader)}};
};

} // namespace zephyrant
