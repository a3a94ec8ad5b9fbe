/*
 * Draws through the screen's overlay into a frame of 320 by 320 and checks the resulting pixels,
 * the number of draw calls, or both. Draw subscribes a callback for a single frame and returns the
 * screenshot; Screen's DrawCalls then tells about that latest frame, so it has to be read before
 * the next Draw. Many tests draw the same thing in two ways, one plain and one that lets the
 * batcher save work, and require the same picture. The rest compare single pixels, text measures
 * or the count of loaded pages.
 */
#include "platform/render/Batcher.h"

#include "platform/render/Font.h"
#include "platform/render/SpriteLibrary.h"
#include "support/ApplicationTest.h"
#include "support/Drawing.h"

namespace zephyrant {
namespace {

class BatcherTest : public ApplicationTest {
protected:
    // The coordinates in these tests are pixels of this size of screen, and the loops over pixels
    // rely on it.
    BatcherTest() { Service<Screen>().SetSize(320, 320); }

    static Screenshot Draw(const std::function<void(Batcher&)>& draw) {
        // The subscription ends when this function returns, so nothing drawn here shows up in a
        // later frame.
        const Subscription overlay = Service<Screen>().Overlay.Subscribe(draw);
        return DrawFrame();
    }

    static Sprite Shape(std::string_view id) { return SpriteSheet("Test").Find(id); }
    static Rect Box(float x, float y, float width, float height) { return Rect::FromSize({x, y}, {width, height}); }

    /// The bounds of everything that is not black.
    static Rect Ink(const Screenshot& shot) {
        // Starts inside out, so that the first bright pixel sets all four sides; a black picture
        // leaves it that way. A pixel counts as the square from x to x + 1, and the threshold
        // leaves out the faint edges of smoothed shapes.
        Rect ink{Vec2(1e6f), Vec2(-1e6f)};
        for (int y = 0; y < shot.Height; ++y)
            for (int x = 0; x < shot.Width; ++x)
                if (const Color pixel = shot.At(x, y); pixel.R + pixel.G + pixel.B > 0.5f)
                    ink = ink.Including({x, y}).Including({x + 1, y + 1});
        return ink;
    }
};

TEST_F(BatcherTest, SpritesAreMeasuredWithoutAWindow) {
    EXPECT_EQ(Sprite::Parse("Test/Shapes/Quarters").Bounds(), (Rect{{0, 0}, {1, 1}}));
    EXPECT_EQ(Shape("Panel").Border(), (SpriteBorder{8, 8, 8, 8}));
    // Trimmed to the ink, with one clear texel around it.
    EXPECT_EQ(Shape("Tree").PixelBounds(), (Rect{{-101, -1}, {101, 291}}));

    // Both folder names stop short of a real one. A search that compared mere beginnings would
    // find the tree.
    EXPECT_FALSE(SpriteSheet("Tes; Test/Shape").Find("Tree"));
    // Empty text stands for no sprite, whereas a name that matches none is an error.
    EXPECT_FALSE(Sprite::Parse(""));
    EXPECT_THROW(Sprite::Parse("Test/Shapes/Bush"), std::invalid_argument);
}

TEST_F(BatcherTest, LeavesOutWhatIsHiddenAndNothingElse) {
    const auto behind = [](const std::function<void(Batcher&)>& drawCover) {
        return Draw([&](Batcher& batcher) {
            batcher.DrawSprite(Shape("Quarters"), Box(50, 50, 100, 100), {.FootTint = Colors::Black});
            drawCover(batcher);
        });
    };
    const Screenshot bare = behind([](Batcher&) {});

    behind([](Batcher& batcher) {
        // The sprite spans 50 to 150 and neither fill covers it alone: one ends at 100.5, where
        // the other begins. It has to be recognised as hidden by the two together, which leaves
        // one call for the fills.
        batcher.FillRect(Box(40, 40, 60.5f, 120), {Colors::Black});
        batcher.FillRect(Box(100.5f, 40, 60, 120), {Colors::Black});
    });
    EXPECT_EQ(Service<Screen>().DrawCalls, 1);

    const Screenshot partly = behind([](Batcher& batcher) {
        // None of these covers may hide the whole sprite. The additive black adds nothing to what
        // is there, the second fill ends at y 80, and the clip cuts the last one off at x 70. What
        // lies beyond both edges must look as it does bare.
        batcher.FillRect(Box(0, 0, 320, 320), {.Tint = Colors::Black, .Additive = true});
        batcher.FillRect(Box(0, 0, 320, 80), {Colors::Black});
        batcher.PushClip(Box(0, 0, 70, 320));
        batcher.FillRect(Box(0, 0, 320, 320), {Colors::Black});
        batcher.PopClip();
    });
    for (int y = 80; y < 160; ++y)
        for (int x = 70; x < 160; ++x)
            ASSERT_THAT(partly.At(x, y), LooksLike(bare.At(x, y))) << x << "," << y;
}

TEST_F(BatcherTest, ALargeOpaqueSpriteHidesWhatIsBehindIt) {
    const auto over = [](const std::function<void(Batcher&)>& drawBehind) {
        return Draw([&](Batcher& batcher) {
            // Clipped, so that it takes a draw call of its own unless it is left out.
            batcher.PushClip(Box(0, 0, 300, 300));
            drawBehind(batcher);
            batcher.PopClip();
            batcher.DrawSprite(Shape("Quarters"), Box(40, 40, 240, 240));
        });
    };
    const Screenshot alone = over([](Batcher&) {});
    // Kept now, because the next Draw replaces the count.
    const int callsAlone = Service<Screen>().DrawCalls;

    const Screenshot covering = over([](Batcher& batcher) {
        // Both shapes lie within 60 to 260, inside the opaque sprite's 40 to 280, so they should
        // cost no call and change no pixel. The white fill further down reaches past the sprite on
        // each side and costs one.
        batcher.DrawSprite(Shape("Tree"), Box(60, 60, 200, 200));
        batcher.FillRect(Box(100, 100, 120, 120), {Colors::White});
    });
    EXPECT_EQ(Service<Screen>().DrawCalls, callsAlone);
    EXPECT_TRUE(covering.Pixels == alone.Pixels);

    // Seen through, it is still drawn.
    over([](Batcher& batcher) { batcher.FillRect(Box(0, 0, 320, 320), {Colors::White}); });
    EXPECT_EQ(Service<Screen>().DrawCalls, callsAlone + 1);
}

TEST_F(BatcherTest, KeepsToItsBudgetOfDrawCallsWithTheSamePicture) {
    constexpr int Layers = 20;
    const auto layer = [](Batcher& batcher, int index) {
        // Layers are 100 wide and 10 apart, so each overlaps its neighbours. Sprites and
        // half-clear fills alternate, and moving one past another would change the picture.
        const auto left = static_cast<float>(index * 10);
        batcher.DrawSprite(Shape("Quarters"), Box(left, 0, 100, 100));
        batcher.FillRect(Box(left, 20, 100, 60), {Colors::White.WithAlpha(0.5f)});
    };
    const Screenshot oneByOne = Draw([&](Batcher& batcher) {
        for (int index = 0; index < Layers; ++index) {
            layer(batcher, index);
            // Flushing after each layer forces the plain order, which gives the picture to compare
            // with.
            batcher.Flush();
        }
    });
    const Screenshot together = Draw([&](Batcher& batcher) {
        for (int index = 0; index < Layers; ++index)
            layer(batcher, index);
    });
    // The count belongs to the second drawing, the one without flushes.
    EXPECT_EQ(Service<Screen>().DrawCalls, DrawQueue::CallBudget);
    EXPECT_TRUE(together.Pixels == oneByOne.Pixels);
}

TEST_F(BatcherTest, KeepsTheOrderOfWhatOverlapsAndMergesTheRest) {
    const Screenshot shot = Draw([](Batcher& batcher) {
        // The three groups do not touch, so their reds can share a call, then their greens, then
        // their blues: 3 calls instead of 9. Blue cannot join red, although both draw the same
        // sprite, because green lies between them.
        for (const float x : {0.0f, 100.0f, 200.0f}) {
            batcher.DrawSprite(Shape("White"), Box(x, 0, 60, 60), {Colors::Red});
            batcher.FillRect(Box(x + 10, 10, 40, 40), {Colors::Green});
            batcher.DrawSprite(Shape("White"), Box(x + 20, 20, 20, 20), {Colors::Blue});
        }
    });
    EXPECT_THAT(shot.At(205, 30), LooksLike(Colors::Red));
    EXPECT_THAT(shot.At(215, 30), LooksLike(Colors::Green));
    EXPECT_THAT(shot.At(230, 30), LooksLike(Colors::Blue));
    EXPECT_EQ(Service<Screen>().DrawCalls, 3);
}

TEST_F(BatcherTest, PaintsAndClips) {
    const Screenshot shot = Draw([](Batcher& batcher) {
        batcher.FillRect(Box(0, 0, 320, 64), {Colors::Red});
        batcher.DrawSprite(Shape("White"), Box(0, 0, 64, 64), {Colors::Blue.WithAlpha(0.5f)});
        batcher.DrawSprite(Shape("White"), Box(64, 0, 64, 64), {.Tint = Colors::Blue, .Additive = true});
        batcher.DrawSprite(Shape("Quarters"), Box(128, 0, 64, 64), {.Flash = 0.5f});
        batcher.PushClip(Box(0, 100, 100, 100));
        // Clips nest by intersection: x 50 to 100 and y 100 to 150 remain for the green fill.
        // Popping one restores the outer clip, so the blue fill, from y 180, shows down to y 199
        // and no further right than x 99.
        batcher.PushClip(Box(50, 0, 200, 150));
        batcher.FillRect(Box(0, 0, 320, 320), {Colors::Green});
        batcher.PopClip();
        batcher.FillRect(Box(0, 180, 320, 100), {Colors::Blue});
    });
    // Half-clear blue over red gives half of each, while additive blue keeps the red whole. A
    // flash of 0.5 takes the sprite's blue quarter halfway to white.
    const std::vector<std::tuple<int, int, Color>> expected{
        {30, 30, {0.5f, 0, 0.5f}}, {90, 30, {1, 0, 1}},      {140, 10, {0.5f, 0.5f, 1}}, {50, 100, Colors::Green},
        {99, 149, Colors::Green},  {49, 120, Colors::Black}, {100, 120, Colors::Black},  {70, 150, Colors::Black},
        {10, 199, Colors::Blue},   {10, 200, Colors::Black}};
    for (const auto& [x, y, color] : expected)
        EXPECT_THAT(shot.At(x, y), LooksLike(color)) << x << "," << y;
}

TEST_F(BatcherTest, TilesAndSlices) {
    const Screenshot shot = Draw([](Batcher& batcher) {
        // A width of 90 takes two whole tiles and the first 10 pixels of a third, whose upper left
        // quarter is blue. Pixel 90 is already outside.
        batcher.DrawTiled(Shape("Quarters"), Box(0, 0, 90, 40), {40, 40});
        batcher.DrawSliced(Shape("Panel"), Box(0, 100, 300, 200), 2);
    });
    // The panel's red rim is there 5 or 6 pixels from an edge and gone at 10, even halfway along a
    // side of 300 pixels, so it was not stretched with the middle.
    const std::vector<std::tuple<int, int, Color>> expected{
        {10, 30, Colors::Red},    {70, 30, Colors::Green}, {89, 10, Colors::Blue},
        {90, 10, Colors::Black},  {5, 200, Colors::Red},   {10, 200, Colors::Blue},
        {150, 200, Colors::Blue}, {150, 294, Colors::Red}, {294, 105, Colors::Red}};
    for (const auto& [x, y, color] : expected)
        EXPECT_THAT(shot.At(x, y), LooksLike(color)) << x << "," << y;
}

TEST_F(BatcherTest, ALargeSpriteLooksTheSameInPatches) {
    const Sprite tree = Shape("Tree");
    // The fractions put the edges of the patches between pixels, where a gap or a double blend at
    // a seam would show. With a width of 202 the tree still fits on the screen.
    const Rect target = tree.PixelBounds().Moved({160.3f, 10.6f});
    const Paint paint{.Tint = {1, 0.9f, 0.8f, 0.9f}, .Flash = 0.2f};
    const Screenshot patched = Draw([&](Batcher& batcher) { batcher.DrawSprite(tree, target, paint); });
    EXPECT_EQ(Service<Screen>().DrawCalls, 2);

    const Screenshot whole = Draw([&](Batcher& batcher) {
        // The reference is one plain quad of two triangles with texture coordinates from 0 to 1
        // over the same target, so it has no inner seams other than the diagonal.
        std::vector<MeshVertex> corners;
        for (const Vec2 uv : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)})
            corners.push_back({target.Min + uv * target.Size(), Colors::White, uv});
        batcher.DrawTriangles(corners, std::array<std::uint16_t, 6>{0, 1, 2, 0, 2, 3}, paint, tree);
    });
    for (int y = 0; y < whole.Height; ++y)
        for (int x = 0; x < whole.Width; ++x)
            ASSERT_THAT(patched.At(x, y), LooksLike(whole.At(x, y))) << x << "," << y;
}

TEST_F(BatcherTest, APageIsLoadedOnlyWhileItIsDrawn) {
    const auto drawWhite = [](Batcher& batcher) { batcher.DrawSprite(Shape("White"), Box(0, 0, 9, 9)); };
    auto& library = Service<SpriteLibrary>();
    Draw(drawWhite);
    EXPECT_EQ(library.LoadedPageCount(), 1);
    for (int frame = 0; frame < SpriteLibrary::PageLifetime; ++frame)
        library.AgePages();
    EXPECT_EQ(library.LoadedPageCount(), 0);
    EXPECT_THAT(Draw(drawWhite).At(4, 4), LooksLike(Colors::White));
}

TEST_F(BatcherTest, APageUnpackedAheadIsDrawnAsOneUnpackedWhenDrawn) {
    const Sprite quarters = Shape("Quarters");
    const auto drawQuarters = [&](Batcher& batcher) { batcher.DrawSprite(quarters, Box(0, 0, 100, 100)); };
    auto& library = Service<SpriteLibrary>();
    const auto forgetPages = [&] {
        // One round more than in the test above. Without this the page would still be loaded, and
        // unpacking ahead would not be put to the test.
        for (int frame = 0; frame <= SpriteLibrary::PageLifetime; ++frame)
            library.AgePages();
    };
    const std::vector<std::array<std::uint8_t, 4>> whenDrawn = Draw(drawQuarters).Pixels;
    forgetPages();

    library.UnpacksAhead = true;
    library.UnpackAhead(quarters);
    // A page unpacked ahead does not count as loaded until something draws it.
    EXPECT_EQ(library.LoadedPageCount(), 0);
    EXPECT_EQ(Draw(drawQuarters).Pixels, whenDrawn);
    EXPECT_EQ(library.LoadedPageCount(), 1);

    // Not drawn in time, it is let go and unpacked again when drawn.
    forgetPages();
    library.UnpackAhead(quarters);
    forgetPages();
    EXPECT_EQ(Draw(drawQuarters).Pixels, whenDrawn);
}

TEST_F(BatcherTest, TextIsDrawnWhereItIsMeasuredAtAnyScale) {
    const Font font{FontFace::Bold, 0.5f};
    for (const float scale : {30.0f, 128.0f}) {
        // H and E have flat tops and feet, so the ink is as high as the capitals, and HEH is
        // symmetric, so its ink is centred in the measured width. The transform puts the text's
        // origin at (20, 100), the top of the letters.
        const Rect ink = Ink(Draw([&](Batcher& batcher) {
            batcher.SetTransform(Affine::From({20, 100}, 0, Vec2(scale)));
            font.Draw(batcher, "HEH", {0, 0});
        }));
        EXPECT_NEAR(ink.Min.y, 100, 1);
        EXPECT_NEAR(ink.Height(), font.CapHeight() * scale, 1.5f);
        EXPECT_NEAR(ink.Center().x, 20 + font.Width("HEH") * scale / 2, 1.5f);
    }
    // Two bytes of UTF-8 make one letter here.
    EXPECT_FLOAT_EQ(font.Width("\u00f1"), font.Advance(U'\u00f1'));
    // A lead byte without its continuation is measured as the replacement character U+FFFD, and
    // the n after it is not swallowed.
    EXPECT_FLOAT_EQ(font.Width("\xc3n"), font.Advance(0xFFFD) + font.Advance('n'));
}

TEST_F(BatcherTest, TextOutlastsAFullGlyphCache) {
    const auto outlined = [](Batcher& batcher) {
        // The letter is black on black, so what counts as ink is its white outline, which starts 3
        // pixels above y 20.
        Font{FontFace::Bold, 60}.Draw(batcher, "H", {20, 20}, {Colors::Black, 3, Colors::White});
    };
    const Screenshot alone = Draw(outlined);
    EXPECT_NEAR(Ink(alone).Min.y, 17, 1);

    const Screenshot crowded = Draw([&](Batcher& batcher) {
        outlined(batcher);
        // 30 sizes of 7 letters are 210 large glyphs, drawn at x 400, off the screen. They crowd
        // the cache after the H was queued in the same frame, and the H must come out unchanged.
        for (int size = 200; size < 230; ++size)
            Font{FontFace::Regular, static_cast<float>(size)}.Draw(batcher, "ABCDEFG", {400, 0});
    });
    EXPECT_TRUE(alone.Pixels == crowded.Pixels);
}

} // namespace
} // namespace zephyrant
