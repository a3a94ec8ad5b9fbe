#pragma once

#include "platform/base/Color.h"
#include "platform/render/DrawQueue.h"
#include "platform/render/Sprite.h"

#include <optional>

namespace zephyrant {

class Texture;

/// How something is coloured as it is drawn.
struct Paint {
    Color Tint;
    /// Adds light instead of covering.
    bool Additive = false;
    /// 0..1: how far a sprite's own colours turn to white before the tint.
    float Flash = 0;
    /// For an upright sprite drawn whole: the tint at its bottom edge, which blends into `Tint` toward its top.
    std::optional<Color> FootTint;
};

struct MeshVertex {
    Vec2 Position{0};
    Color Tint;
    /// Within the sprite, 0..1 from its bottom left.
    Vec2 Uv{0};
};

/// Draws sprites and shapes, each over those before it. All positions pass through the transform, which leads to
/// pixels of the target counted from the bottom left, y up. A `target` with swapped edges mirrors what is drawn.
class Batcher {
public:
    /// Starts a picture of that many pixels, or a new layer of one, with no transform and no clip.
    void Begin(Vec2 size);
    /// Hands everything drawn so far to the device.
    void Flush() { drawCalls_ += queue_.Flush(); }
    /// The draw calls made since this was last asked.
    int TakeDrawCalls() { return std::exchange(drawCalls_, 0); }
    Vec2 Size() const { return clips_.front().Size(); }

    const Affine& Transform() const { return transform_; }
    void SetTransform(const Affine& transform) { transform_ = transform; }

    /// Until the matching PopClip, draws only inside the bounds of `area` and of the clips before it.
    void PushClip(const Rect& area);
    void PopClip();

    /// Stretches the whole sprite over `target`.
    void DrawSprite(Sprite sprite, const Rect& target, const Paint& paint = {});
    /// Stretches a part of the sprite (0..1 from its bottom left) over `target`.
    void DrawRegion(Sprite sprite, const Rect& region, const Rect& target, const Paint& paint = {});
    /// Nine-slice: a drawing pixel of the border is `pixelSize` long. Borders shrink when they do not fit.
    void DrawSliced(Sprite sprite, const Rect& target, float pixelSize, const Paint& paint = {});
    /// Repeats the sprite from the bottom left corner of `target`, cutting the last tiles off.
    void DrawTiled(Sprite sprite, const Rect& target, Vec2 tileSize, const Paint& paint = {});
    /// `uv` counts from the texture's first row.
    void DrawTexture(const Texture& texture, const Rect& uv, const Rect& target, const Paint& paint = {});

    void FillRect(const Rect& target, const Paint& paint);
    /// Corners in order around the edge.
    void FillQuad(const std::array<MeshVertex, 4>& corners, const Paint& paint = {});
    /// Three indices a triangle. Without a sprite they show their vertices' colours, which is five times cheaper.
    void DrawTriangles(std::span<const MeshVertex> vertices, std::span<const std::uint16_t> indices,
                       const Paint& paint = {}, Sprite sprite = {});

private:
    class SpriteCutter;

    DrawQueue queue_;
    Affine transform_;
    std::vector<Rect> clips_{Rect{}};
    int drawCalls_ = 0;
    /// Scratch space of one drawing operation.
    std::vector<ScreenVertex> coloured_;
    std::vector<ScreenVertex> textured_;
    std::vector<ScreenVertex> solid_;
};

} // namespace zephyrant
