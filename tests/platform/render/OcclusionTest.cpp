/*
 * Checks which triangles are left to draw when something nearer covers them. Quad builds
 * rectangles as six vertices, Behind culls a front and then a back with one Occlusion, and the
 * tests judge what remains of the back, either pixel by pixel through Layers or by comparing it
 * with what went in.
 */
#include "platform/render/Occlusion.h"

#include <gtest/gtest.h>

namespace zephyrant {
namespace {

using Tint = std::array<std::uint8_t, 4>;

constexpr glm::ivec2 ScreenSize{320, 240};
constexpr Rect Screen{{0, 0}, {320, 240}};
// Full alpha, so a plain rectangle of this tint can hide what is behind it; Shade, at 128, lets it
// show through.
constexpr Tint Opaque{40, 80, 120, 255};
constexpr Tint Shade{0, 0, 20, 128};

/// Two triangles as the batcher makes them, with a tint for each corner from the bottom left, anticlockwise.
std::vector<ScreenVertex> Quad(const Rect& rect, const std::array<Tint, 4>& tints) {
    const std::array<Vec2, 4> corners{rect.Min, Vec2(rect.Max.x, rect.Min.y), rect.Max, Vec2(rect.Min.x, rect.Max.y)};
    const std::array<Vec2, 4> uvs{Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)};
    std::vector<ScreenVertex> triangles;
    // Both triangles share the diagonal from the bottom left to the top right. The first one,
    // corners 0, 1 and 2, already spans the whole rectangle, which Layers relies on.
    for (const int corner : {0, 1, 2, 0, 2, 3})
        triangles.push_back({corners[corner], uvs[corner], tints[corner], 0});
    return triangles;
}

std::vector<ScreenVertex> Quad(const Rect& rect, Tint tint) {
    return Quad(rect, {tint, tint, tint, tint});
}

/// How many of the rectangles, six vertices each, hold the middle of each pixel, row by row.
std::vector<int> Layers(std::span<const ScreenVertex> rectangles) {
    std::vector<int> layers(static_cast<std::size_t>(ScreenSize.x * ScreenSize.y), 0);
    for (; rectangles.size() >= 6; rectangles = rectangles.subspan(6)) {
        // The bounds of the first triangle stand for the whole rectangle. This holds only while
        // the vertices come six to a rectangle, with opposite corners in the first three.
        const Rect bounds = BoundsOf(rectangles.first<3>());
        for (int y = 0; y < ScreenSize.y; ++y)
            for (int x = 0; x < ScreenSize.x; ++x) {
                // Middles lie at halves, so rectangles that meet at a whole pixel never count one
                // twice: with an edge at x = 100, pixel 99 (99.5) belongs to the left and pixel
                // 100 (100.5) to the right.
                const Vec2 middle(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
                if (glm::all(glm::greaterThan(middle, bounds.Min)) && glm::all(glm::lessThan(middle, bounds.Max)))
                    ++layers[static_cast<std::size_t>(y * ScreenSize.x + x)];
            }
    }
    return layers;
}

/// Culls the front and then the back, and gives back what may be seen of the back.
std::vector<ScreenVertex> Behind(std::span<const ScreenVertex> front, TriangleFill frontFill,
                                 std::span<const ScreenVertex> back, TriangleFill backFill) {
    Occlusion occlusion;
    occlusion.Begin(Screen.Max);
    std::vector<ScreenVertex> seen;
    // The nearer triangles must be culled first, because only what has already passed through can
    // hide what follows.
    occlusion.Cull(front, Screen, frontFill, seen);
    // What came through of the front is thrown away, so that the result holds the back alone.
    seen.clear();
    occlusion.Cull(back, Screen, backFill, seen);
    return seen;
}

TEST(OcclusionTest, APlainColourIsCutIntoPiecesAroundWhatHidesItsMiddle) {
    const Rect hole{{100, 60}, {220, 180}};
    const auto seen =
        Behind(Quad(hole, Opaque), TriangleFill::Plain, Quad({{-50, -50}, {370, 290}}, Shade), TriangleFill::Plain);
    // More than one rectangle's six vertices means that the back was really cut.
    ASSERT_GT(seen.size(), 6U);
    EXPECT_TRUE(std::ranges::all_of(seen, [](const ScreenVertex& vertex) { return vertex.Tint == Shade; }));

    // Blended, so each pixel in sight must be painted exactly once.
    const auto layers = Layers(seen);
    int hiddenAndLeftOut = 0;
    for (int y = 0; y < ScreenSize.y; ++y)
        for (int x = 0; x < ScreenSize.x; ++x) {
            const int count = layers[static_cast<std::size_t>(y * ScreenSize.x + x)];
            const bool isHidden = x >= hole.Min.x && x < hole.Max.x && y >= hole.Min.y && y < hole.Max.y;
            // A pixel outside the hole must be covered exactly once. Inside it, 0 and 1 are both
            // fine, as painting something hidden is wasteful but not wrong.
            ASSERT_EQ(count, isHidden ? count : 1) << x << "," << y;
            ASSERT_LE(count, 1) << x << "," << y;
            hiddenAndLeftOut += isHidden && count == 0;
        }
    // The hole covers 120 * 120 = 14,400 pixels, and more than 11,520 of them must be left out.
    // The slack allows for a cut that does not follow the hole's edges exactly.
    EXPECT_GT(hiddenAndLeftOut, hole.Width() * hole.Height() * 0.8f);
}

TEST(OcclusionTest, OnlyWhatIsExactIsLeftOutBehindASolidTexture) {
    enum class Fate { Dropped, Whole, Cut };
    const Rect front{{100, 60}, {220, 180}};
    // The tint changes from bottom to top, so a piece cut from the rectangle would need tints
    // worked out between the corners.
    const std::array<Tint, 4> graded{Opaque, Opaque, Tint{80, 80, 120, 255}, Tint{80, 80, 120, 255}};
    // Of its width of 150 pixels, the front hides only the 70 from x = 150 to 220; the other
    // rectangle lies wholly inside the front.
    const auto partly = Quad({{150, 100}, {300, 150}}, graded);
    const auto within = Quad({{120, 80}, {200, 160}}, graded);
    const struct {
        TriangleFill Fill;
        Tint FrontTint;
        std::vector<ScreenVertex> Back;
        Fate Expected;
    } cases[] = {
        {TriangleFill::Solid, Opaque, within, Fate::Dropped},  {TriangleFill::Solid, Opaque, partly, Fate::Whole},
        {TriangleFill::Plain, Opaque, partly, Fate::Cut},      {TriangleFill::Solid, Shade, within, Fate::Whole},
        {TriangleFill::Textured, Opaque, within, Fate::Whole},
    };
    for (const auto& [fill, tint, back, expected] : cases) {
        const auto seen = Behind(Quad(front, tint), fill, back, TriangleFill::Plain);
        // Lengths that differ make this false, so a back that was cut or dropped never passes for
        // whole.
        const bool isWhole = std::ranges::equal(seen, back, [](const ScreenVertex& a, const ScreenVertex& b) {
            return a.Position == b.Position && a.Tint == b.Tint;
        });
        // Emptiness is asked first, because an empty result is also not whole and would otherwise
        // be taken for a cut.
        const Fate fate = seen.empty() ? Fate::Dropped : isWhole ? Fate::Whole : Fate::Cut;
        EXPECT_EQ(fate, expected) << static_cast<int>(fill) << " " << static_cast<int>(tint[3]);
    }
}

} // namespace
} // namespace zephyrant
