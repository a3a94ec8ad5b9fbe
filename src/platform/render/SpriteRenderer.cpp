/*
 * Scales a sprite's bounds to the wanted size and draws them in one of three modes, with flips
 * left to the transform.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/render/SpriteLibrary.h"
#include "platform/scene/TypeBuilder.h"

namespace zephyrant {

Rect SpriteRenderer::Target() const {
    const Rect own = Sprite.Bounds();
    // An empty sprite has no width or height to divide by below.
    if (!Sprite)
        return own;
    // Scaling both corners keeps the pivot's relative place: x from -1 to 3 with Size.x 8 becomes
    // -2 to 6.
    const Vec2 stretch(Size.x > 0 ? Size.x / own.Width() : 1, Size.y > 0 ? Size.y / own.Height() : 1);
    return {own.Min * stretch, own.Max * stretch};
}

void SpriteRenderer::OnEnable() {
    Renderer::OnEnable();
    Service<SpriteLibrary>().UnpackAhead(Sprite);
}

void SpriteRenderer::Draw(Batcher& batcher, const Camera&, const Paint& paint) {
    batcher.SetTransform(batcher.Transform() * Mirror());
    switch (Mode) {
    case SpriteMode::Simple:
        batcher.DrawSprite(Sprite, Target(), paint);
        break;
    case SpriteMode::Tiled:
        batcher.DrawTiled(Sprite, Target(), Sprite.Size(), paint);
        break;
    case SpriteMode::Sliced:
        // Borders are in drawing pixels; this scale makes 16 of them 0.25 units.
        batcher.DrawSliced(Sprite, Target(), 1 / PixelsPerUnit, paint);
        break;
    }
}

ZEPHYRANT_COMPONENT(SpriteRenderer);

} // namespace zephyrant
