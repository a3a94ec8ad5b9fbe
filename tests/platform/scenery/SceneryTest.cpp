/*
 * Loads small levels with a theme and checks what the scenery draws and scatters, then how theme
 * files are inherited and refused. The drawing tests read single pixels of a screenshot and
 * compare them with a colour that would give a gap away, or with the theme's own ground colour.
 * The scatter test compares the props of two levels that stand side by side under different names.
 * The last two tests write theme files of their own and parse them.
 */
#include "platform/scenery/Scenery.h"

#include "platform/base/DataNode.h"
#include "support/Drawing.h"
#include "support/SceneTest.h"

namespace zephyrant {
namespace {

using testing::HasSubstr;
using testing::Not;

class SceneryTest : public SceneTest {
protected:
    /// A level of 200 by 60 units whose camera clears to pure green, which no theme uses.
    Scenery& LoadLevel(std::string_view theme, std::string_view pieces, const std::string& name = "Level") {
        // The name is used twice: as the object's name in the XML and as the name to load under,
        // so that paths such as "Level/Camera" resolve. The pieces become siblings of the camera,
        // below the object that holds the scenery.
        Load(fmt::format(R"(<Object name="{}" Shape.Box="0,0,200,60" Scenery.Theme="{}" Scenery.Horizon="20">
                              <Object name="Camera" position="10,6"><Camera Background="#00ff00"/></Object>{}
                            </Object>)",
                         name, theme, pieces),
             name);
        return At<Scenery>(name);
    }

    // The box reads x, y, width, height: "30,0,70,4" spans x from 30 to 100.
    static std::string Ground(std::string_view box, std::string_view name = "Ground") {
        return fmt::format(R"(<Object name="{}" Shape.Box="{}" TerrainPiece.Kind="Ground"/>)", name, box);
    }

    // Both limits are exclusive and apply to a prop's origin, so a prop may reach past them with
    // its picture. The order of Props() is kept, which makes the results comparable as whole
    // lists.
    static std::vector<Vec2> PropsBetween(Scenery& scenery, float left, float right) {
        std::vector<Vec2> places;
        for (const Dressing::Stamp& prop : scenery.Terrain().Props())
            if (prop.Place.Origin.x > left && prop.Place.Origin.x < right)
                places.push_back(prop.Place.Origin);
        return places;
    }
};

TEST_F(SceneryTest, EveryThemeCoversTheScreenFromAnyHeight) {
    Service<Screen>().SetSize(420, 180);
    for (const std::string& theme : ListFiles(DataPath("themes"), ".xml")) {
        LoadLevel(theme, Ground("0,0,10,3") + Ground("60,0,40,20", "Plateau"), theme);
        // The places are low on the left, just above the plateau, whose top is at 20, and the
        // level's upper right corner.
        for (const Vec2 place : {Vec2(13, 0), Vec2(77, 22), Vec2(190, 60)}) {
            At(theme + "/Camera").SetPosition(place);
            const Screenshot shot = DrawFrame();
            // Reads every row at the left edge, near the middle and at the right edge. The
            // assertion ends the test at the first green pixel, where a bare view could otherwise
            // report up to 540 of them.
            for (int y = 0; y < 180; ++y)
                for (const int x : {0, 211, 419})
                    ASSERT_THAT(shot.At(x, y), Not(LooksLike(Colors::Green))) << theme << " at height " << place.y;
        }
        // Without this the level would still be in the scene when the next theme is drawn, and
        // could cover that theme's gaps.
        At(theme).DestroyNow();
    }
}

TEST_F(SceneryTest, GroundIsDrawnWhileItsPieceIsActive) {
    Service<Screen>().SetSize(320, 180);
    const Color deep = LoadLevel("Jungle", Ground("0,0,200,30")).Theme.Ground.Deep;
    // The share of the screen's middle row that shows the deep ground colour. The ground is 30
    // high and the camera stands at height 6, so that row looks into the ground.
    const auto groundShare = [&] {
        const Screenshot shot = DrawFrame();
        int count = 0;
        for (int x = 0; x < 320; ++x)
            count += testing::Value(shot.At(x, 90), LooksLike(deep));
        return count / 320.0;
    };
    EXPECT_GT(groundShare(), 0.7);
    // The level is not loaded again: the next frame has to notice the change by itself.
    At("Level/Ground").SetActive(false);
    EXPECT_LT(groundShare(), 0.05);
}

TEST_F(SceneryTest, ScatterDependsOnlyOnPlaceAndKeepsOutOfClearings) {
    Scenery& plain = LoadLevel("Jungle", Ground("0,0,100,4"), "Plain");
    // The same ground in other terms: cut in two at x = 30, listed from east to west and begun at
    // 5 instead of 0. The clearing covers x from 70 to 90.
    Scenery& edited = LoadLevel("Jungle",
                                Ground("30,0,70,4", "East") + Ground("5,0,25,4", "West") +
                                    R"(<Object Shape.Box="70,4,20,1" TerrainPiece.Kind="Clearing"/>)",
                                "Edited");
    // Guards the comparison below, which two empty lists would pass.
    EXPECT_GT(PropsBetween(plain, 20, 60).size(), 8u);
    // The range spans the seam at 30, so neither the cut nor the order of the pieces may move a
    // prop or change its rank.
    EXPECT_EQ(PropsBetween(edited, 20, 60), PropsBetween(plain, 20, 60));
    EXPECT_THAT(PropsBetween(edited, 70, 90), testing::IsEmpty());
}

TEST_F(SceneryTest, AThemeRecoloursTheOneItExtends) {
    WriteData("themes/Red.xml", R"(<Theme extends="CaveFrost"><Palette dark="#ff0000"/></Theme>)");
    const Theme red = Theme::Parse("Red");
    EXPECT_EQ(red.Sky.front(), Colors::Red);
    EXPECT_EQ(red.Glow, Theme::Parse("CaveFrost").Glow);
    // Shows that the glow kept above is CaveFrost's own and not one it shares with Cave.
    EXPECT_NE(red.Glow, Theme::Parse("Cave").Glow);
}

TEST_F(SceneryTest, RefusesBadThemesAndUnknownProps) {
    // Many rows lack a Ground as well, yet expect the complaint about their attribute, so a bad
    // value must be reported before the missing Ground.
    const std::pair<const char*, const char*> cases[] = {
        {R"(<Theme extends="Bad"><Palette/></Theme>)", "extends itself"},
        {R"(<Theme sheet="Themes/Cave"><Sky colors="#000000 mauve"/></Theme>)", "mauve"},
        {R"(<Theme sheet="Themes/Cave"><Layer scroll="1"><Piece sprite="Sofa"/></Layer></Theme>)", "Sofa"},
        {R"(<Theme sheet="Themes/Cave"><Layer scroll="1" width="0"/></Theme>)", "too small"},
        {R"(<Theme sheet="Themes/Cave"/>)", "needs a Ground"},
        // Each frame took most of a second with the first two, and the rest were taken.
        {R"(<Theme sheet="Themes/Cave"><Layer scroll="1"><Piece sprite="Geode" scale="1e6"/></Layer></Theme>)",
         "scale: \"1e6\" is out of its range, from 0.001 to 20 either way"},
        {R"(<Theme sheet="Themes/Cave"><Layer scroll="1"><Piece sprite="Geode" scale="-1e6"/></Layer></Theme>)",
         "scale: \"-1e6\" is out of its range"},
        {R"(<Theme sheet="Themes/Cave"><Layer scroll="1"><Piece sprite="Geode" scale="0"/></Layer></Theme>)",
         "scale: \"0\" is out of its range"},
        {R"(<Theme sheet="Themes/Cave"><Palette glow="1e6,0,0"/></Theme>)",
         "glow: \"1e6,0,0\" is out of its range, from 0 to 1"},
        {R"(<Theme sheet="Themes/Cave"><Motes count="1000000"/></Theme>)",
         "count: \"1000000\" is out of its range, from 0 to 1000"},
        {R"(<Theme sheet="Themes/Cave"><Layer scroll="nan"/></Theme>)", "scroll: \"nan\" is not a number"},
        {R"(<Theme sheet="Themes/Cave"><Layer scroll="1e6"/></Theme>)", "scroll: \"1e6\" is out of its range"},
        {R"(<Theme sheet="Themes/Cave"><Layer scroll="1" width="5abc"/></Theme>)", "width: \"5abc\" is not a number"},
        {R"(<Theme sheet="Themes/Cave"><Sky stars="1e6" colors="#000000 #ffffff"/></Theme>)",
         "stars: \"1e6\" is not an integer"},
        {R"(<Theme sheet="Themes/Cave"><Sky stars="100000" colors="#000000 #ffffff"/></Theme>)",
         "stars: \"100000\" is out of its range"},
    };
    for (const auto& [xml, complaint] : cases) {
        // Each row overwrites the same file, so a theme must be read anew whenever it is parsed.
        // The XML stands on one line, hence the ":1" in each message.
        WriteData("themes/Bad.xml", xml);
        EXPECT_THAT([] { Theme::Parse("Bad"); },
                    testing::ThrowsMessage<DataError>(testing::AllOf(HasSubstr("Bad.xml:1"), HasSubstr(complaint))));
    }
    // An unknown prop in a level is logged rather than thrown: the object's name is looked up as a
    // sprite in the theme's sheet, and loading goes on.
    LoadLevel("Cave", R"(<Object name="Sofa" TerrainPiece.Kind="Prop"/>)");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("Themes/Cave/Sofa")));
}

} // namespace
} // namespace zephyrant
