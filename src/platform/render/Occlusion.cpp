#include "platform/render/Occlusion.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace zephyrant {
namespace {

constexpr int StripWidth = 64;
/// Rows in a band of the pieces that a rectangle is cut into.
constexpr int BandHeight = 16;
/// Screen pixels below which a rectangle is not worth cutting into pieces.
constexpr float LeastSplitArea = 128 * 128;
constexpr std::uint64_t AllBits = ~std::uint64_t{0};
/// Pixels kept around what is seen, since the device may round an edge the other way.
constexpr float Margin = 1;
/// Of 255: how far the fourth corner's tint may lie off the plane of the others for a cut to go unnoticed.
constexpr int PlaneTolerance = 2;

/// The two triangles that the batcher makes of a quad: its corners 0, 1, 2 and 0, 2, 3.
using Quad = std::span<const ScreenVertex, 6>;

bool IsUprightRectangle(Quad quad) {
    const Vec2 from = quad[0].Position;
    const Vec2 to = quad[2].Position;
    const auto others = std::pair(quad[1].Position, quad[5].Position);
    return quad[3].Position == from && quad[4].Position == to &&
           (others == std::pair(Vec2(to.x, from.y), Vec2(from.x, to.y)) ||
            others == std::pair(Vec2(from.x, to.y), Vec2(to.x, from.y)));
}

Vec4 TintOf(const ScreenVertex& vertex) {
    return {vertex.Tint[0], vertex.Tint[1], vertex.Tint[2], vertex.Tint[3]};
}

bool IsOpaque(Quad quad) {
    return std::ranges::all_of(quad, [](const ScreenVertex& vertex) { return vertex.Tint[3] == 255; });
}

/// Whether both triangles are shaded as one, so that a smaller rectangle can show just the same.
bool IsEvenlyShaded(Quad quad) {
    const auto twist = [&](auto valueOf) {
        return glm::length(valueOf(quad[0]) + valueOf(quad[2]) - valueOf(quad[1]) - valueOf(quad[5]));
    };
    return twist(TintOf) <= PlaneTolerance && twist([](const ScreenVertex& vertex) { return vertex.Uv; }) < 1e-5f;
}

/// Of one colour, so that it can be cut into pieces without a change of a pixel.
bool IsFlat(Quad quad) {
    return std::ranges::all_of(quad, [&](const ScreenVertex& vertex) { return vertex.Tint == quad[0].Tint; });
}

void CutDown(std::span<ScreenVertex, Quad::extent> quad, const Rect& part) {
    const ScreenVertex origin = quad[0];
    const ScreenVertex first = quad[1];
    const ScreenVertex second = quad[5];
    for (ScreenVertex& vertex : quad) {
        const Vec2 place = glm::clamp(vertex.Position, part.Min, part.Max);
        const auto shareToward = [&](const ScreenVertex& corner) {
            const Vec2 edge = corner.Position - origin.Position;
            return glm::dot(place - vertex.Position, edge) / glm::dot(edge, edge);
        };
        const Vec2 share(shareToward(first), shareToward(second));
        const Vec4 tint =
            TintOf(vertex) + (TintOf(first) - TintOf(origin)) * share.x + (TintOf(second) - TintOf(origin)) * share.y;
        const glm::vec<4, std::uint8_t> bytes(glm::clamp(tint, 0.0f, 255.0f) + 0.5f);
        vertex.Position = place;
        vertex.Uv += (first.Uv - origin.Uv) * share.x + (second.Uv - origin.Uv) * share.y;
        vertex.Tint = {bytes.r, bytes.g, bytes.b, bytes.a};
    }
}

/// Calls `visit` with each strip that the columns from `low` up to `high` touch, and their bits in it.
void ForEachStrip(int low, int high, auto visit) {
    for (int strip = low / StripWidth; low < high && strip * StripWidth < high; ++strip) {
        const int left = strip * StripWidth;
        visit(strip, (AllBits << std::max(low - left, 0)) & (AllBits >> std::max(left + StripWidth - high, 0)));
    }
}

} // namespace

void Occlusion::Begin(Vec2 size) {
    size_ = size;
    for (Mask* mask : {&hidden_, &underPlain_})
        mask->assign(static_cast<std::size_t>(size_.x / StripWidth + 1) * size_.y, 0);
}

void Occlusion::Cull(std::span<const ScreenVertex> triangles, const Rect& clip, TriangleFill fill,
                     std::vector<ScreenVertex>& seen) {
    // From the last to the first, each shape turned round: turning them all round at the end restores the order.
    const std::size_t first = seen.size();
    const auto keep = [&seen](std::span<const ScreenVertex> shape) {
        seen.insert(seen.end(), shape.rbegin(), shape.rend());
    };
    for (auto rest = triangles; !rest.empty();) {
        const bool isRectangle = rest.size() >= Quad::extent && IsUprightRectangle(rest.last<Quad::extent>());
        const auto shape = rest.last(isRectangle ? Quad::extent : 3);
        rest = rest.first(rest.size() - shape.size());

        const Rect bounds = BoundsOf(shape.first<3>());
        const std::optional<Rect> visible = Seen(hidden_, bounds, clip);
        if (!isRectangle) {
            if (visible)
                keep(shape);
            continue;
        }
        std::array<ScreenVertex, Quad::extent> quad;
        std::ranges::copy(shape, quad.begin());
        if (visible) {
            // One plain colour can be cut anywhere without a change of a pixel. Cutting a shaded or textured
            // rectangle moves its colours a little, so that is left to plain rectangles in front.
            const bool isFlat = fill == TriangleFill::Plain && IsFlat(quad);
            const auto part = isFlat ? visible : Seen(underPlain_, bounds, clip);
            const bool isCut = *part != bounds && !part->IsEmpty() && IsEvenlyShaded(quad);
            pieces_.clear();
            if (isCut && isFlat && part->Width() * part->Height() >= LeastSplitArea)
                Split(*part, clip);
            else
                pieces_.push_back(isCut ? *part : bounds);
            for (const Rect& piece : pieces_) {
                auto cut = quad;
                if (piece != bounds)
                    CutDown(cut, piece);
                keep(cut);
            }
        }
        if (fill != TriangleFill::Textured && IsOpaque(quad)) {
            Cover(hidden_, bounds.Intersection(clip));
            if (fill == TriangleFill::Plain)
                Cover(underPlain_, bounds.Intersection(clip));
        }
    }
    std::reverse(seen.begin() + static_cast<std::ptrdiff_t>(first), seen.end());
}

std::optional<Rect> Occlusion::Seen(const Mask& mask, const Rect& area, const Rect& clip) const {
    const auto uncovered = Uncovered(mask, area.Intersection(clip).Expanded(Margin));
    return uncovered ? std::optional(uncovered->Expanded(Margin).Intersection(area)) : std::nullopt;
}

void Occlusion::Split(const Rect& area, const Rect& clip) {
    const auto next = [](float at, float end, int step) {
        return std::min((std::floor(at / static_cast<float>(step)) + 1) * static_cast<float>(step), end);
    };
    const auto add = [&](const Rect& run) {
        const auto piece = Seen(hidden_, run, clip);
        if (!piece || piece->IsEmpty())
            return;
        // Joined to the piece of the band below when they meet along all of its width.
        for (Rect& below : pieces_)
            if (below.Max.y == piece->Min.y && below.Min.x == piece->Min.x && below.Max.x == piece->Max.x) {
                below.Max.y = piece->Max.y;
                return;
            }
        pieces_.push_back(*piece);
    };
    for (float bottom = area.Min.y; bottom < area.Max.y;) {
        const float top = next(bottom, area.Max.y, BandHeight);
        std::optional<Rect> run;
        for (float left = area.Min.x; left < area.Max.x;) {
            const float right = next(left, area.Max.x, StripWidth);
            const Rect cell{{left, bottom}, {right, top}};
            if (Seen(hidden_, cell, clip))
                run = run ? run->Including(cell.Max) : cell;
            else if (run)
                add(*std::exchange(run, std::nullopt));
            left = right;
        }
        if (run)
            add(*run);
        bottom = top;
    }
}

Occlusion::PixelBox Occlusion::PixelsOf(const Rect& area) const {
    const auto cornerNear = [this](Vec2 point) { return glm::ivec2(glm::clamp(point, Vec2(0), Vec2(size_)) + 0.5f); };
    return {cornerNear(area.Min), cornerNear(area.Max)};
}

std::optional<Rect> Occlusion::Uncovered(const Mask& mask, const Rect& area) const {
    const PixelBox box = PixelsOf(area);
    PixelBox seen{box.High, box.Low};
    ForEachStrip(box.Low.x, box.High.x, [&](int strip, std::uint64_t columns) {
        const auto rows = std::span(mask).subspan(static_cast<std::size_t>(strip) * size_.y);
        int low = box.Low.y;
        int high = box.High.y;
        while (low < high && (columns & ~rows[low]) == 0)
            ++low;
        while (low < high && (columns & ~rows[high - 1]) == 0)
            --high;
        std::uint64_t open = 0;
        for (int row = low; row < high && open != columns; ++row)
            open |= columns & ~rows[row];
        if (open == 0)
            return;
        seen.Low = glm::min(seen.Low, {strip * StripWidth + std::countr_zero(open), low});
        seen.High = glm::max(seen.High, {(strip + 1) * StripWidth - std::countl_zero(open), high});
    });
    const Rect bounds{seen.Low, seen.High};
    return bounds.IsEmpty() ? std::nullopt : std::optional(bounds);
}

void Occlusion::Cover(Mask& mask, const Rect& area) {
    const PixelBox box = PixelsOf(area);
    ForEachStrip(box.Low.x, box.High.x, [&](int strip, std::uint64_t columns) {
        const auto rows = std::span(mask).subspan(static_cast<std::size_t>(strip) * size_.y);
        for (int row = box.Low.y; row < box.High.y; ++row)
            rows[row] |= columns;
    });
}

} // namespace zephyrant
