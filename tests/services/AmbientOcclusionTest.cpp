/*
 * Draws two sprites offscreen and samples single pixels to check where the effect darkens the
 * picture and where it leaves it alone. New field values reach the effect's material through
 * UpdateMaterialProperties, as in the first test, or by switching the effect off and on, as in the
 * second. The sampled positions follow from the fixture's layout, so moving a block means moving
 * them too.
 */
#include "services/diagnostics/AmbientOcclusionEffect.h"

#include "support/Drawing.h"
#include "support/SceneTest.h"

namespace zephyrant {
namespace {

class AmbientOcclusionTest : public SceneTest {
protected:
    /// Two white blocks on grey, with a gap of eight pixels around x = 100.
    AmbientOcclusionTest() {
        // At 50 pixels a unit the left block covers x = 46 to 96 and the right one 104 to 154.
        Service<Screen>().SetSize(200, 100);
        Load(R"(<Object><Camera Size="1" Background="#606060"/><AmbientOcclusionEffect/></Object>
            <Object position="-0.58,0"><SpriteRenderer Sprite="Test/Shapes/White"/></Object>
            <Object position="0.58,0"><SpriteRenderer Sprite="Test/Shapes/White"/></Object>)");
    }

    static constexpr Color Grey = Color::FromRgb(0x606060);
};

TEST_F(AmbientOcclusionTest, DarkensCreasesAndNothingElseInEveryMode) {
    AmbientOcclusionEffect& effect = *AmbientOcclusionEffect::Instance();
    for (const auto& [blur, downsampling, passes] :
         {std::tuple(true, 1, 4), {true, 2, 4}, {false, 1, 1}, {false, 2, 2}, {true, 0, 4}}) {
        SCOPED_TRACE(fmt::format("blur {}, downsampling {}", blur, downsampling));
        effect.Blur = blur;
        effect.Downsampling = downsampling;
        effect.UpdateMaterialProperties();
        const Screenshot shot = DrawFrame();
        EXPECT_LT(shot.At(100, 50).R, Grey.R * 0.75f);
        EXPECT_THAT(shot.At(5, 50), LooksLike(Grey));
        EXPECT_THAT(shot.At(70, 50), LooksLike(Colors::White));
        // The 1 is a draw call outside the effect's own passes, the same in all five modes.
        EXPECT_EQ(Service<Screen>().DrawCalls, 1 + passes);
    }
}

TEST_F(AmbientOcclusionTest, FieldsReachThePictureWhenItIsSwitchedOn) {
    AmbientOcclusionEffect& effect = *AmbientOcclusionEffect::Instance();
    effect.Radius = 32;
    effect.ShowAO = effect.Directional = true;
    effect.Direction = {3, 0};
    EXPECT_THAT(DrawFrame().At(198, 2), LooksLike(Grey));
    effect.SetEnabled(false);
    effect.SetEnabled(true);
    EXPECT_EQ(effect.GetMaterial().Get<float>("_BlurSpread"), 2);
    const Screenshot shot = DrawFrame();
    // Both samples lie 10 pixels outside a block, so the direction alone makes one dark and leaves
    // the other white.
    EXPECT_LT(shot.At(36, 50).R, 0.7f);
    EXPECT_THAT(shot.At(164, 50), LooksLike(Colors::White));
}

} // namespace
} // namespace zephyrant
