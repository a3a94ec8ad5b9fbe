#include "core/model/SceneNames.h"
#include "kits/mvvm/Kernel.h"
#include "platform/render/ShaderPrograms.h"
#include "play/PlayTest.h"
#include "support/Drawing.h"

namespace zephyrant {
namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::Pair;

/// How many times each scene is built, each shader program linked and each shader compiled, from the launch on.
class Start : public PlayTest {
protected:
    void Count() {
        Builds.clear();
        Links.clear();
        countBuilds_ = Service<World>().SceneBuilt.Subscribe([this](const std::string& scene) { ++Builds[scene]; });
        countLinks_ =
            Service<ShaderPrograms>().Linked.Subscribe([this](const std::string& program) { ++Links[program]; });
        countCompiles_ =
            Service<ShaderPrograms>().Compiled.Subscribe([this](const std::string& shader) { ++Compiles[shader]; });
    }

    /// Draws a few frames, as the game's window does from its opening on.
    void Draw() {
        for (int frame = 0; frame < 3; ++frame) {
            DrawFrame();
            Play("wait 0.1");
        }
    }

    std::map<std::string, int> Builds;
    std::map<std::string, int> Links;
    std::map<std::string, int> Compiles;

private:
    Subscription countBuilds_;
    Subscription countLinks_;
    Subscription countCompiles_;
};

// The start check builds what the start loads and links what it draws with; the start then uses that.
TEST_F(Start, BuildsEachSceneAndLinksEachShaderProgramOnce) {
    for (const std::string first : {"Village", "IntroScene"}) {
        SCOPED_TRACE(first);
        Restart();
        Count();
        Launch(first);
        Draw();
        EXPECT_TRUE(Kernel::IsLoaded());
        EXPECT_THAT(Builds, Contains(Pair(first, 1)));
        EXPECT_THAT(Builds, Contains(Pair(SceneNames::Kernel, 1)));
        EXPECT_THAT(Builds, Each(Pair(testing::_, 1)));
        EXPECT_THAT(Links, Not(IsEmpty()));
        EXPECT_THAT(Links, Each(Pair(testing::_, 1)));
    }
}

// Programs that share a file with the same defines, as every material shares its vertex shader, share its compiled
// shader.
TEST_F(Start, CompilesEachShaderOnceForAllProgramsThatShareIt) {
    Count();
    Launch("Village");
    Draw();
    EXPECT_THAT(Compiles, Contains(Pair(testing::StartsWith("shaders/Picture.vert "), 1)));
    EXPECT_THAT(Compiles, Each(Pair(testing::_, 1)));
    EXPECT_LT(Compiles.size(), 2 * Links.size());
}

// What the travel's check builds is what arrives.
TEST_F(Start, ATravelBuildsItsLevelOnce) {
    Count();
    Launch("Village");
    Builds.clear();
    Play("travel Spaceship\nuntil Spaceship");
    Draw();
    EXPECT_THAT(Builds, ElementsAre(Pair("Spaceship", 1)));
    EXPECT_THAT(Links, Each(Pair(testing::_, 1)));
}

} // namespace
} // namespace zephyrant
