#pragma once

#include "platform/render/Renderer.h"

namespace zephyrant {

enum class SpriteMode {
    Simple, ///< Stretched over `Size`.
    Tiled,  ///< Repeated over it.
    Sliced, ///< Stretched over it but for its borders.
};

/// Draws a sprite with its pivot on the object's origin.
class SpriteRenderer : public Renderer {
public:
    zephyrant::Sprite Sprite;
    /// Mirrors around the pivot.
    bool FlipX = false;
    bool FlipY = false;
    SpriteMode Mode = SpriteMode::Simple;
    /// In units; along an axis where it is 0, the sprite's own. The pivot keeps its relative place.
    Vec2 Size{0};

    static void Describe(auto& type) {
        Renderer::Describe(type);
        type.Field("Sprite", &SpriteRenderer::Sprite);
        type.Field("FlipX", &SpriteRenderer::FlipX);
        type.Field("FlipY", &SpriteRenderer::FlipY);
        type.Field("Mode", &SpriteRenderer::Mode);
        type.Field("Size", &SpriteRenderer::Size).Within(WorldLength);
    }

    std::optional<Rect> LocalBounds() const override { return Mirror().Bounds(Target()); }
    void OnEnable() override;
    void Draw(Batcher& batcher, const Camera& camera, const Paint& paint) override;

private:
    Rect Target() const;
    Affine Mirror() const { return {{FlipX ? -1 : 1, 0}, {0, FlipY ? -1 : 1}}; }
};

} // namespace zephyrant
