/*
 * Draws small scenes written as XML and compares pixels of the finished frame with colours worked
 * out by hand. Show sets the screen and loads a main camera with the objects under test; Seen then
 * draws a frame and reads the pixel at a world point, so a camera must be loaded before it is
 * called. The image effect tests also need the shader and material files on disk before
 * Material::Find is called.
 */
#include "platform/render/Camera.h"

#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/WorldText.h"
#include "support/Drawing.h"
#include "support/SceneTest.h"

namespace zephyrant {
namespace {

class CameraTest : public SceneTest {
protected:
    /// A camera at (10, 0) that shows 40 pixels a unit.
    void Show(const std::string& objects) {
        // The camera's Size is half the height it shows: 160 pixels over 4 units give the 40
        // pixels a unit, and 320 pixels show 8 units, from x = 6 to 14.
        Service<Screen>().SetSize(320, 160);
        Load(R"(<Object name="Camera" tag="MainCamera" position="10,0"><Camera Size="2"/></Object>)" + objects);
    }

    /// "Materials/Probe": pass 1 swaps the colours round, the keyword ADD adds green and BROKEN cannot be made.
    void WriteProbe() {
        WriteData("shaders/Probe.frag", R"(uniform sampler2D _MainTex; uniform vec4 _Added; in vec2 uv; out vec4 color;
            void main() {
                color = texture(_MainTex, uv);
            #if PASS == 1
                color = color.gbra;
            #elif defined(ADD)
                color += _Added;
            #endif
            #ifdef BROKEN
                color = nonsense;
            #endif
            })");
        WriteData("materials/Probe.xml",
                  R"(<Material shader="Probe"><Color name="_Added" value="#008000"/></Material>)");
    }

    static Color Seen(Vec2 world) {
        // Each call draws a whole new frame, so a change made just before it is already seen, and
        // calling it in a loop is also a way to let frames pass. The point must lie within the
        // view.
        const glm::ivec2 pixel(Camera::Main()->WorldToScreen().Point(world));
        return DrawFrame().At(pixel.x, pixel.y);
    }

    // Inside another object's element the position is relative to that object, so the default x =
    // 0 puts the square on its parent.
    static std::string Square(std::string_view name, int order, std::string_view color, float x = 0) {
        return fmt::format(R"(<Object name="{}" position="{},0">
            <SpriteRenderer Sprite="Test/Shapes/White" Order="{}" Color="{}"/></Object>)",
                           name, x, order, color);
    }
};

// Runs the picture through one pass of a material. The shader sees the pass number as PASS, so one
// file can serve both effects of a chain.
struct MaterialEffect : ImageEffect {
    Material Used;
    int Pass = 0;

    void RenderImage(const RenderTarget& source, RenderTarget& destination) override {
        Blit(source, destination, Used, Pass);
    }
};

TEST_F(CameraTest, DrawsByOrderAndGroupsAsOnePicture) {
    // Orders inside a group count only within it: Head, at 99, beats Body but not Front, at 6,
    // since the group as a whole stands at 5, between Back and Front.
    Show(Square("Front", 6, "#00ff00", 10.7f) + R"(<Object name="Rig" position="10,0"><RendererGroup Order="5"/>)" +
         Square("Head", 99, "#ff0000") + Square("Body", 1, "#0000ff") + "</Object>" + Square("Back", 4, "#ffffff", 10));
    EXPECT_EQ(Camera::Main()->View(), (Rect{{6, -2}, {14, 2}}));
    EXPECT_THAT(Seen({10, 0}), LooksLike(Colors::Red));
    EXPECT_THAT(Seen({10.4f, 0}), LooksLike(Colors::Green));

    // The group's colour multiplies what it draws: red becomes (0.5, 0, 0). Body's blue has no red
    // to lose, so it shows unchanged once Head is gone.
    At<RendererGroup>("Rig").Color = {0.5f, 1, 1};
    EXPECT_THAT(Seen({10, 0}), LooksLike(Color{0.5f, 0, 0}));
    At("Rig/Head").DestroyNow();
    EXPECT_THAT(Seen({10, 0}), LooksLike(Colors::Blue));
    At("Rig").SetActive(false);
    EXPECT_THAT(Seen({10, 0}), LooksLike(Colors::White));
}

TEST_F(CameraTest, FlipsAroundThePivotAndBlinks) {
    // The pivot, at 14.5, lies right of the view, which ends at 14, so only what the flip brings
    // to the left of it can be seen. At scale 2 the point (13, 1.5) is 0.75 left of and 0.75 above
    // the pivot in the sprite's own units.
    Show(R"(<Object name="Rig" position="14.5,0" scale="2"><RendererGroup/>
        <SpriteRenderer Sprite="Test/Shapes/Quarters" FlipX="true"/></Object>)");
    At<RendererGroup>("Rig").Blink();
    EXPECT_THAT(Seen({13, 1.5f}), LooksLike(Colors::White));
    RunSeconds(0.2);
    EXPECT_THAT(Seen({13, 1.5f}), LooksLike(Colors::Green));
    EXPECT_THAT(Seen({13.8f, 0.5f}), LooksLike(Colors::Blue));
}

TEST_F(CameraTest, WorldTextIsNotMirroredWithItsObject) {
    Show(R"(<Object name="Label" position="10,0"><WorldText Text="Lv 7" Size="1"/></Object>)");
    const Screenshot plain = DrawFrame();
    // All the letters must go out in a single draw call.
    EXPECT_EQ(Service<Screen>().DrawCalls, 1);
    At("Label").SetLocalScale({-1, 1});
    EXPECT_TRUE(DrawFrame().Pixels == plain.Pixels);
}

// An outline of a million units once overflowed the glyph's measures in fractions of a pixel.
TEST_F(CameraTest, AnOutlineThickerThanItsTextIsDrawnAsThickAsTheText) {
    Show(R"(<Object name="Label" position="10,0"><WorldText Text="Lv 7" Size="1" OutlineWidth="1"/></Object>)");
    const Screenshot asThickAsTheText = DrawFrame();
    // The text's Size is 1, so a width of 1 is already as thick as the text, and anything wider
    // must give the very same pixels.
    At<WorldText>("Label").OutlineWidth = 1e6f;
    EXPECT_TRUE(DrawFrame().Pixels == asThickAsTheText.Pixels);
}

TEST_F(CameraTest, ParticlesFlyAndExpireWithoutTouchingTheGamesChance) {
    Show(R"(<Object name="Jet" position="10,0"><ParticleSystem Burst="2" Rate="10" Duration="0.45" Lifetime="1"
        Direction="0" Spread="0" Speed="4" Gravity="0,-8" EndColor="#ffffff"/></Object>)");
    // A copy of the generator, not a reference: it stays where it is while the game runs, and its
    // next number shows whether the particles drew from the game's own.
    Random untouched = GameRandom();
    RunFrames(31);
    // The burst gives two, and ten a second for 0.45 seconds give five more.
    EXPECT_EQ(At<ParticleSystem>("Jet").ParticleCount(), 7);
    // Particles in flight must stay where they are when their emitter moves. One that is half a
    // second old has flown 4 * 0.5 = 2 to the right and fallen 8 * 0.25 / 2 = 1, from (10, 0) to
    // (12, -1).
    At("Jet").SetPosition({0, 0});
    EXPECT_THAT(Seen({12, -1}), LooksLike(Colors::White));
    RunSeconds(1);
    EXPECT_EQ(At<ParticleSystem>("Jet").ParticleCount(), 0);
    EXPECT_EQ(GameRandom().Next(), untouched.Next());
}

TEST_F(CameraTest, ImageEffectsChainThroughPooledTargets) {
    WriteProbe();
    Show(
        R"(<Object name="Mark" position="10,1"><SpriteRenderer Sprite="Test/Shapes/White" Color="#ff0000"/></Object>)");
    auto& first = At("Camera").AddComponent<MaterialEffect>();
    auto& second = At("Camera").AddComponent<MaterialEffect>();
    first.Used = second.Used = Material::Find("Materials/Probe");
    first.Used.SetKeyword("ADD", true);
    second.Pass = 1;
    // The order of the chain shows in the result: red plus half green is (1, 0.5, 0), which the
    // swap turns into (0.5, 0, 1). The other way round it would be (0, 0.5, 1). The empty
    // background goes from black to (0, 0.5, 0) and then to (0.5, 0, 0).
    EXPECT_THAT(Seen({10, 1}), LooksLike(Color{0.5f, 0, 1}));
    EXPECT_THAT(Seen({10, -1}), LooksLike(Color{0.5f, 0, 0}));
    EXPECT_EQ(Service<RenderTargetPool>().IdleCount(), 2);

    first.SetEnabled(false);
    second.SetEnabled(false);
    // With no effect enabled nothing asks for a target, and within these four frames the pool must
    // let go of both idle ones.
    for (int frame = 0; frame < 4; ++frame)
        EXPECT_THAT(Seen({10, 1}), LooksLike(Colors::Red));
    EXPECT_EQ(Service<RenderTargetPool>().IdleCount(), 0);
}

TEST_F(CameraTest, AMaterialOfOneRunIsNotLookedForInTheNext) {
    WriteProbe();
    // The first run must really have found the material, or removing its files would prove nothing
    // about the next run.
    ASSERT_TRUE(Material::Find("Materials/Probe"));
    RemoveData("materials/Probe.xml");
    RemoveData("shaders/Probe.frag");
    Restart();
    Show(Square("Mark", 0, "#ff0000", 10));
    EXPECT_THAT(Seen({10, 0}), LooksLike(Colors::Red));
}

TEST_F(CameraTest, AShaderThatFailsOnlyWithAKeywordIsToldOnceAndNotInEveryFrame) {
    WriteData("shaders/Probe.frag", R"(uniform sampler2D _MainTex; in vec2 uv; out vec4 color;
        void main() {
            color = texture(_MainTex, uv);
        #ifdef BROKEN
            color = nonsense;
        #endif
        })");
    WriteData("materials/Probe.xml", R"(<Material shader="Probe"/>)");
    Show({});
    auto& effect = At("Camera").AddComponent<MaterialEffect>();
    effect.Used = Material::Find("Materials/Probe");
    // Without the keyword the shader is sound, so the material is found as usual and the failure
    // comes only when a frame needs this variant.
    effect.Used.SetKeyword("BROKEN", true);
    for (int frame = 0; frame < 3; ++frame)
        DrawFrame();
    EXPECT_THAT(TakeErrors(),
                testing::ElementsAre(testing::StartsWith("Camera (MaterialEffect): shaders/Probe.frag: 0:")));
}

// Whether it fails first in the chain or last, in the frame where it is told or in the later ones.
TEST_F(CameraTest, AnEffectWhoseShaderCannotBeMadePassesThePictureOnUnchanged) {
    WriteProbe();
    struct Case {
        int BrokenEffect;
        Color Seen;
    };
    // Red is the input. With the first effect broken only the swap is left, giving blue; with the
    // second broken only the added green is left, giving (1, 0.5, 0).
    for (const auto& [broken, seen] : {Case{0, Colors::Blue}, Case{1, Color{1, 0.5f, 0}}}) {
        Show(R"(<Object name="Mark" position="10,1"><SpriteRenderer Sprite="Test/Shapes/White" Color="#ff0000"/>
            </Object>)");
        MaterialEffect* effects[] = {&At("Camera").AddComponent<MaterialEffect>(),
                                     &At("Camera").AddComponent<MaterialEffect>()};
        for (MaterialEffect* effect : effects)
            effect->Used = Material::Find("Materials/Probe");
        effects[0]->Used.SetKeyword("ADD", true);
        effects[1]->Pass = 1;
        effects[broken]->Pass = 0;
        effects[broken]->Used.SetKeyword("ADD", false);
        // Each effect holds its own Material value, so a keyword set here does not reach the other
        // effect, though both came from the same file.
        effects[broken]->Used.SetKeyword("BROKEN", true);
        for (int frame = 0; frame < 3; ++frame)
            EXPECT_THAT(Seen({10, 1}), LooksLike(seen)) << "effect " << broken << " broken, frame " << frame;
        EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("shaders/Probe.frag: 0:")));
        // The next case starts in a fresh application. The files of WriteProbe outlast the
        // restart, so they are written once, before the loop.
        Restart();
    }
}

} // namespace
} // namespace zephyrant
