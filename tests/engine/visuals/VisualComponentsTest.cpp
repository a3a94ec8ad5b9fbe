/*
 * Renders small scenes to check components that alter what the camera shows. Some results are read
 * from transforms and materials, others from single pixels of a drawn frame, so screen size and
 * camera size are fixed first and the expected numbers follow from them.
 */
#include "engine/visuals/BlendingEffect.h"
#include "platform/render/Skybox.h"
#include "support/Drawing.h"
#include "support/SceneTest.h"

namespace zephyrant {
namespace {

using VisualComponentsTest = SceneTest;

TEST_F(VisualComponentsTest, StretchSpinAndTurnTheSky) {
    Service<Screen>().SetSize(320, 180);
    Load(R"(<Object tag="MainCamera"><Camera Size="5"/><Skybox Material="Materials/StarrySky"/>
              <SkyboxRotater Rotate="true" RotationPerSecond="3"/></Object>
            <Object name="Backdrop" position="99,0"><SpriteRenderer Sprite="Test/Shapes/Panel"/><AutoStretchSprite/></Object>
            <Object name="Fan"><AutoRotate Rotation="0,0,30" Speed="2" Rotate="true"/></Object>)");
    // The backdrop at x 99 lies outside the view and the fan has no picture, so a difference
    // between the two frames comes from the turning sky.
    const Screenshot before = DrawFrame();
    RunSeconds(2);
    // A camera of size 5 sees 10 units in height and 17.778 in width at 320 by 180. The scales are
    // twice that, 20 and 35.556.
    EXPECT_NEAR(At("Backdrop").LocalScale().x, 35.556f, 1e-3f);
    EXPECT_EQ(At("Backdrop").LocalScale().y, 20);
    // Two seconds at 30 degrees with speed 2 make 120.
    EXPECT_NEAR(At("Fan").LocalRotation(), 120, 0.01f);
    EXPECT_FLOAT_EQ(Skybox::Current()->Get<float>("_Rotation"), 6);
    EXPECT_FALSE(DrawFrame().Pixels == before.Pixels);
}

TEST_F(VisualComponentsTest, TheBlendingEffectCoversAndBendsThePicture) {
    Service<Screen>().SetSize(100, 100);
    Load(R"(<Object name="Camera"><Camera Size="1" Background="#0000ff"/>
          <BlendingEffect Shader="Blending" NormalTexture="Test/Shapes/Slope" EdgeSharpness="0.2" SeeThroughness="0"
                          Distortion="0.5"/></Object>
        <Object position="0.5,0"><SpriteRenderer Sprite="Test/Shapes/White" Color="#00ff00"/></Object>)");
    auto& effect = At<BlendingEffect>("Camera");
    // The 0.2 given in the scene is raised to 1.
    EXPECT_EQ(effect.EdgeSharpness, 1);
    EXPECT_THAT(DrawFrame().At(40, 50), LooksLike(Colors::Blue));

    effect.MainTexture = Sprite::Parse("Test/Shapes/Red");
    effect.Amount = 0.25f;
    EXPECT_THAT(DrawFrame().At(10, 50), LooksLike(Color{0.5f, 0, 0.5f}));
    // This pixel was blue before. The distortion now moves the green square under it, and the red
    // texture covers that by half.
    EXPECT_THAT(DrawFrame().At(40, 50), LooksLike(Color{0.5f, 0.5f, 0}));

    // Each row holds the amount, both limits and the expected blend. 0.5 between 0.2 and 0.6 gives
    // 0.4, an amount of 3 counts as 1, and limits in reverse order are accepted.
    for (const Vec4 c : {Vec4(0.5f, 0.2f, 0.6f, 0.4f), Vec4(3, 0.2f, 0.6f, 0.6f), Vec4(1, 0.9f, 0.1f, 0.1f)}) {
        std::tie(effect.Amount, effect.MinBlendingValue, effect.MaxBlendingValue) = std::tie(c.x, c.y, c.z);
        DrawFrame();
        EXPECT_NEAR(effect.GetMaterial().Get<float>("_BlendAmount"), c.w, 1e-6f);
    }
}

} // namespace
} // namespace zephyrant
