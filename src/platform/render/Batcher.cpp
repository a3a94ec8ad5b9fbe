/*
 * Turns sprites, textures and shapes into triangles in screen pixels and queues them with a
 * texture name and the innermost clip. Sprites that are stretched, sliced or tiled go through a
 * SpriteCutter: its constructor decides whether and how to draw, Add gathers triangles for one
 * region, and Finish queues them all. The operations share the scratch lists, so each clears the
 * ones it uses and queues them before another begins. Begin sets the size, the transform and the
 * bottom clip that the rest builds on.
 */
#include "platform/render/Batcher.h"

#include "platform/base/Application.h"
#include "platform/render/SpriteLibrary.h"

namespace zephyrant {
namespace {

using Bytes = std::array<std::uint8_t, 4>;

constexpr Rect WholeSprite{{0, 0}, {1, 1}};
/// Screen pixels below which a sprite is one textured quad rather than its patches.
constexpr float LeastPatchedArea = 128 * 128;
/// Screen pixels of smooth patches that are worth a draw call of their own.
constexpr float LeastColouredArea = 110 * 110;
// Two triangles sharing the diagonal from corner 0 to corner 2, so the corners must run around the
// edge.
constexpr std::array<std::uint16_t, 6> QuadIndices{0, 1, 2, 0, 2, 3};

// An alpha of zero covers nothing under premultiplied blending, so the colour is purely added.
// White at half opacity gives 0.5 in all four parts, or 0.5, 0.5, 0.5, 0 when additive.
Vec4 Premultiplied(Color color, bool additive) {
    const float alpha = Clamp01(color.A);
    return {color.R * alpha, color.G * alpha, color.B * alpha, additive ? 0 : alpha};
}

Bytes Packed(Vec4 color) {
    // Adding a half before the cut to whole numbers rounds to the nearest, so 0.5 becomes 128.
    // Clamping first keeps values beyond 1 within a byte.
    const glm::vec<4, std::uint8_t> bytes(glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f);
    return {bytes.r, bytes.g, bytes.b, bytes.a};
}

/// Min, then anticlockwise.
std::array<Vec2, 4> CornersOf(const Rect& rect) {
    // Corners 0 and 2 are opposite, which AddSmooth relies on to find the quad's bounds.
    return {rect.Min, Vec2(rect.Max.x, rect.Min.y), rect.Max, Vec2(rect.Min.x, rect.Max.y)};
}

/// Exact at both ends, so that neighbours meet without a crack.
Vec2 Within(const Rect& rect, Vec2 share) {
    return {std::lerp(rect.Min.x, rect.Max.x, share.x), std::lerp(rect.Min.y, rect.Max.y, share.y)};
}

void AppendQuad(std::vector<ScreenVertex>& triangles, const std::array<ScreenVertex, 4>& corners) {
    for (const std::uint16_t index : QuadIndices)
        triangles.push_back(corners[index]);
}

/// The four edges along one axis of a nine-slice.
std::array<float, 4> SliceEdges(float from, float to, float nearBorder, float farBorder) {
    // Borders of 30 and 30 over a length of 40 shrink by 40/60 to 20 each, giving edges 0, 20, 20,
    // 40. The sign makes them run backwards in a mirrored target: 100 to 0 with borders of 10
    // gives 100, 90, 10, 0. The tiny floor avoids dividing by zero when there are no borders.
    const float fit = std::min(1.0f, std::abs(to - from) / std::max(nearBorder + farBorder, 1e-6f)) * Sign(to - from);
    return {from, from + nearBorder * fit, to - farBorder * fit, to};
}

} // namespace

/// One drawing operation on a sprite. A large one is drawn as the patches that the baker cut it into, which leaves
/// out what is transparent and spares the smooth parts the texture.
class Batcher::SpriteCutter {
public:
    // Judges the target of the whole operation, so that all slices or tiles added later are cut
    // the same way.
    SpriteCutter(Batcher& batcher, Sprite sprite, const Rect& target, const Paint& paint)
        : batcher_(batcher), sprite_(sprite), paint_(paint), tint_(Premultiplied(paint.Tint, paint.Additive)) {
        const Affine& transform = batcher.transform_;
        const Rect visible = transform.Bounds(target).Intersection(batcher.clips_.back());
        // Leaves page_ null, which IsVisible reports and which turns Add and Finish into no-ops.
        if (!sprite || visible.IsEmpty() || paint.Tint.A <= 0)
            return;
        page_ = &Service<SpriteLibrary>().PageOf(sprite);
        uv_ = Service<SpriteLibrary>().UvOf(sprite);
        // Turned patches would show cracks where a long edge meets several short ones.
        const bool isUpright = std::abs(transform.X.y) + std::abs(transform.Y.x) < 1e-4f;
        // Only the part inside the clip counts: 200 by 100 visible pixels make 20,000 and pass the
        // limit of 16,384, however large the rest is.
        usesPatches_ = isUpright && visible.Width() * visible.Height() >= LeastPatchedArea;
        // From here until Finish the lists belong to this cutter, so a second one must not be made
        // in between.
        batcher.coloured_.clear();
        batcher.textured_.clear();
        batcher.solid_.clear();
    }

    bool IsVisible() const { return page_ != nullptr; }

    // Both rectangles are kept for the helpers below, which place corners by them. Repeated calls
    // append to the same lists, so that a nine-slice or a tiling is queued in one go.
    void Add(const Rect& region, const Rect& target) {
        if (!IsVisible() || region.IsEmpty())
            return;
        region_ = region;
        target_ = target;
        if (!usesPatches_) {
            AppendQuad(batcher_.textured_, QuadOver(region));
            return;
        }
        // Solid patches get a list of their own because Finish queues them with an extra flag.
        for (const auto& [boxes, triangles] : {std::pair(&sprite_.Record()->Detailed, &batcher_.textured_),
                                               std::pair(&sprite_.Record()->Solid, &batcher_.solid_)})
            for (const atlas::TexelBox& box : *boxes)
                if (const Rect part = ShareOf(box).Intersection(region); !part.IsEmpty())
                    AppendQuad(*triangles, QuadOver(part));
        for (const atlas::SmoothPatch& patch : sprite_.Record()->Smooth)
            AddSmooth(patch);
    }

    void Finish() {
        if (!IsVisible())
            return;
        const bool isWorthColouring = colouredArea_ >= LeastColouredArea;
        // Too few smooth pixels to earn their own draw: they are drawn with the page's texture
        // like the rest. QuadOver already gave them texture places, so only the tint changes, from
        // the patch's colour back to the paint's; otherwise the sprite's colour would be applied
        // twice.
        if (!isWorthColouring)
            for (ScreenVertex& vertex : batcher_.coloured_)
                vertex.Tint = Packed(TintAt(vertex.Position));
        batcher_.queue_.Add(isWorthColouring ? 0 : page_->Name(), batcher_.clips_.back(), batcher_.coloured_);
        batcher_.queue_.Add(page_->Name(), batcher_.clips_.back(), batcher_.textured_);
        batcher_.queue_.Add(page_->Name(), batcher_.clips_.back(), batcher_.solid_, true);
    }

private:
    Vec4 TintAt(Vec2 pixel) const {
        if (!paint_.FootTint)
            return tint_;
        // The blend spans the target of the latest Add. With the foot at 100 and the head at 300,
        // a pixel at 150 is a quarter of the way to the upper tint.
        const float foot = batcher_.transform_.Point(target_.Min).y;
        const float head = batcher_.transform_.Point(target_.Max).y;
        return Lerp(Premultiplied(*paint_.FootTint, paint_.Additive), tint_, (pixel.y - foot) / (head - foot));
    }

    // Turns texels counted down from the top into shares counted up from the bottom. In a place
    // 100 texels high, a box from 10 to 30 covers 0.7 to 0.9.
    Rect ShareOf(const atlas::TexelBox& box) const {
        const atlas::TexelBox& place = sprite_.Record()->Place;
        const Vec2 size(place.Width(), place.Height());
        return {Vec2(box.Left, place.Height() - box.Bottom) / size, Vec2(box.Right, place.Height() - box.Top) / size};
    }

    // The part is in shares of the sprite and must lie within region_. A corner's share is used
    // twice: relative to region_ for its position in the target, and as it stands for its place on
    // the page. With a region from 0.5 to 1 over a target from 0 to 200, a share of 0.75 lands at
    // 100.
    std::array<ScreenVertex, 4> QuadOver(const Rect& part) const {
        std::array<ScreenVertex, 4> quad;
        std::ranges::transform(CornersOf(part), quad.begin(), [this](Vec2 share) {
            const Vec2 point = batcher_.transform_.Point(Within(target_, (share - region_.Min) / region_.Size()));
            return ScreenVertex{point, Within(uv_, share), Packed(TintAt(point)), paint_.Flash};
        });
        return quad;
    }

    void AddSmooth(const atlas::SmoothPatch& patch) {
        const Rect whole = ShareOf(patch.Box);
        const Rect part = whole.Intersection(region_);
        if (part.IsEmpty())
            return;
        auto quad = QuadOver(part);
        // Growing from one corner to the opposite one gives a proper rectangle even when the
        // target is mirrored and corner 2 lies left of or below corner 0.
        const Rect visible =
            Rect{quad[0].Position, quad[0].Position}.Including(quad[2].Position).Intersection(batcher_.clips_.back());
        if (visible.IsEmpty())
            return;
        // Counts clipped pixels only, since hidden ones save no texture reads.
        colouredArea_ += visible.Width() * visible.Height();
        const auto shares = CornersOf(part);
        // Colours are taken relative to the whole patch, not the part: a patch cut in half by the
        // region ends in its middle colour, not in that of its far corner.
        for (std::size_t corner = 0; corner < quad.size(); ++corner)
            quad[corner].Tint =
                Packed(ColourAt(patch, (shares[corner] - whole.Min) / whole.Size()) * TintAt(quad[corner].Position));
        AppendQuad(batcher_.coloured_, quad);
    }

    /// What the textured shader would give at that place in the patch, before the tint.
    Vec4 ColourAt(const atlas::SmoothPatch& patch, Vec2 share) const {
        const auto corner = [&patch](int index) {
            const atlas::Texel& texel = patch.Corners[index];
            return Vec4(texel[0], texel[1], texel[2], texel[3]) / 255.0f;
        };
        // The share's y runs up while the corners are stored top row first, so the bottom pair, 2
        // and 3, comes first. A share of 0, 1 yields corner 0.
        const Vec4 texel = Lerp(Lerp(corner(2), corner(3), share.x), Lerp(corner(0), corner(1), share.x), share.y);
        // White in premultiplied form is alpha in every channel, so a flash changes the colour and
        // keeps the opacity.
        return Lerp(texel, Vec4(texel.a), paint_.Flash);
    }

    Batcher& batcher_;
    Sprite sprite_;
    Paint paint_;
    Vec4 tint_;
    const Texture* page_ = nullptr;
    Rect uv_;
    Rect region_;
    Rect target_;
    bool usesPatches_ = false;
    float colouredArea_ = 0;
};

void Batcher::Begin(Vec2 size) {
    queue_.SetSize(size);
    transform_ = {};
    // The bottom clip is the picture itself, from which Size reads. Assigning also drops clips
    // left over from before.
    clips_.assign(1, Rect{{0, 0}, size});
}

void Batcher::PushClip(const Rect& area) {
    // Bounds are taken with the transform of this moment, so a later SetTransform does not move
    // the clip. A turned area clips to the upright box around it.
    clips_.push_back(transform_.Bounds(area).Intersection(clips_.back()));
}

void Batcher::PopClip() {
    // The bottom clip stays whatever the callers do, so back and front always have something to
    // return.
    if (clips_.size() > 1)
        clips_.pop_back();
}

void Batcher::DrawSprite(Sprite sprite, const Rect& target, const Paint& paint) {
    DrawRegion(sprite, WholeSprite, target, paint);
}

void Batcher::DrawRegion(Sprite sprite, const Rect& region, const Rect& target, const Paint& paint) {
    SpriteCutter cutter(*this, sprite, target, paint);
    cutter.Add(region, target);
    cutter.Finish();
}

void Batcher::DrawSliced(Sprite sprite, const Rect& target, float pixelSize, const Paint& paint) {
    SpriteCutter cutter(*this, sprite, target, paint);
    if (!cutter.IsVisible())
        return;
    const SpriteBorder border = sprite.Border();
    const Vec2 size = sprite.PixelSize();
    // The first pair are shares of the sprite, the second places in the target, and equal indices
    // belong together. For a sprite 100 pixels wide with borders of 10, u is 0, 0.1, 0.9, 1; at a
    // pixelSize of 2 over 0 to 300, x is 0, 20, 280, 300.
    const auto u = SliceEdges(0, 1, border.Left / size.x, border.Right / size.x);
    const auto v = SliceEdges(0, 1, border.Bottom / size.y, border.Top / size.y);
    const auto x = SliceEdges(target.Min.x, target.Max.x, border.Left * pixelSize, border.Right * pixelSize);
    const auto y = SliceEdges(target.Min.y, target.Max.y, border.Bottom * pixelSize, border.Top * pixelSize);
    // Borders that meet in the middle still leave a sliver to stretch.
    constexpr float Sliver = 1e-4f;
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            const Vec2 low(u[column], v[row]);
            // Add skips an empty region, which would leave a hole in the middle of the target.
            // Outer slices get no sliver, so a missing border is simply skipped.
            const Vec2 least(column == 1 ? Sliver : 0, row == 1 ? Sliver : 0);
            cutter.Add({low, glm::max(Vec2(u[column + 1], v[row + 1]), low + least)},
                       {{x[column], y[row]}, {x[column + 1], y[row + 1]}});
        }
    cutter.Finish();
}

void Batcher::DrawTiled(Sprite sprite, const Rect& target, Vec2 tileSize, const Paint& paint) {
    SpriteCutter cutter(*this, sprite, target, paint);
    if (!cutter.IsVisible() || tileSize.x <= 0 || tileSize.y <= 0)
        return;
    // Bringing the clip back through the inverse transform limits the loops to tiles that can be
    // seen. With tiles of 50 and a visible stretch from 120 to 260 past the corner, columns 2 to 5
    // are drawn.
    const Rect visible = transform_.Inverse().Bounds(clips_.back()).Intersection(target);
    const glm::ivec2 first(glm::floor((visible.Min - target.Min) / tileSize));
    const glm::ivec2 end(glm::ceil((visible.Max - target.Min) / tileSize));
    for (int row = first.y; row < end.y; ++row)
        for (int column = first.x; column < end.x; ++column) {
            const Vec2 low = target.Min + Vec2(column, row) * tileSize;
            const Vec2 high = glm::min(target.Min + Vec2(column + 1, row + 1) * tileSize, target.Max);
            // A tile cut off by the target shows the same share of the sprite: with 20 left of 50,
            // the first 0.4.
            cutter.Add({{0, 0}, glm::min((target.Max - low) / tileSize, 1.0f)}, {low, high});
        }
    cutter.Finish();
}

void Batcher::DrawTexture(const Texture& texture, const Rect& uv, const Rect& target, const Paint& paint) {
    const Bytes tint = Packed(Premultiplied(paint.Tint, paint.Additive));
    std::array<ScreenVertex, 4> quad;
    // Corners pair up in order, so the Min of uv lands on the Min of the target.
    std::ranges::transform(CornersOf(target), CornersOf(uv), quad.begin(), [&](Vec2 point, Vec2 place) {
        return ScreenVertex{transform_.Point(point), place, tint, paint.Flash};
    });
    textured_.clear();
    AppendQuad(textured_, quad);
    queue_.Add(texture.Name(), clips_.back(), textured_);
}

void Batcher::FillRect(const Rect& target, const Paint& paint) {
    const auto [a, b, c, d] = CornersOf(target);
    FillQuad({{{a}, {b}, {c}, {d}}}, paint);
}

void Batcher::FillQuad(const std::array<MeshVertex, 4>& corners, const Paint& paint) {
    DrawTriangles(corners, QuadIndices, paint);
}

void Batcher::DrawTriangles(std::span<const MeshVertex> vertices, std::span<const std::uint16_t> indices,
                            const Paint& paint, Sprite sprite) {
    if (paint.Tint.A <= 0)
        return;
    const Texture* page = sprite ? &Service<SpriteLibrary>().PageOf(sprite) : nullptr;
    const Rect uv = page ? Service<SpriteLibrary>().UvOf(sprite) : Rect{};
    // Serves as plain scratch space here, with or without a sprite.
    coloured_.clear();
    for (const std::uint16_t index : indices) {
        const MeshVertex& vertex = vertices[index];
        // Indices must lie within the vertices. Uv is stretched over the sprite's part of the
        // page; without a sprite that rectangle is a mere default and the texture name is 0.
        coloured_.push_back({transform_.Point(vertex.Position), Within(uv, vertex.Uv),
                             Packed(Premultiplied(vertex.Tint * paint.Tint, paint.Additive)), paint.Flash});
    }
    queue_.Add(page ? page->Name() : 0, clips_.back(), coloured_);
}

} // namespace zephyrant
