/*
 * Launches the game and drives it from scene to scene, checking which scenes arrive, which
 * requests are refused and what changes for the player on the way. A test launches first, through
 * Start when it needs the recorded arrivals and unlocks, then asks for a scene by a Play script,
 * by SceneFlowService or by an event. It waits with "until" for an arrival, or with "wait" to give
 * a refused request time to go wrong. The tests of refusals damage files in the data folder after
 * the launch, and look for a logged error, a notice to the hero and the old scene still in place.
 */
#include "abilities/model/CreatureAbilityController.h"
#include "core/model/HudObjects.h"
#include "core/model/SceneFlowService.h"
#include "core/model/ScriptLocalization.h"
#include "core/model/SettingsService.h"
#include "core/model/ZEFGameViewModel.h"
#include "core/view/GlobalGameService.h"
#include "core/view/SceneHelpers.h"
#include "creatures/model/MyCharacterViewModel.h"
#include "kits/filters/CameraFilters.h"
#include "kits/localization/Localization.h"
#include "kits/mvvm/SceneManagementService.h"
#include "platform/online/LocalAdNetwork.h"
#include "platform/online/LocalAnalytics.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/TypeBuilder.h"
#include "platform/ui/Slider.h"
#include "play/PlayTest.h"
#include "support/Impostors.h"

#include <fstream>

namespace zephyrant {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// Holds what the recorders gather over a test. Both lists only grow, so a test that wants the
// result of one step has to clear them itself.
class SceneFlow : public PlayTest {
protected:
    // Both recorders are attached before the launch, since the scene launched first must appear in
    // the lists too. Tests about advertisements call Launch or LaunchArena instead, because Start
    // leaves advertisements disabled.
    void Start(const std::string& scene) {
        // Other states of the same event are passed over, so a scene that was asked for but
        // superseded or refused leaves no entry.
        const auto noteArrival = [this](const SceneLoadingEvent& event) {
            if (event.State == SceneState::Loaded)
                Arrivals.push_back(event.Name);
        };
        Service<EventBus>().Subscribe<SceneLoadingEvent>(noteArrival).Detach();
        // Assigning here replaces the subscription of an earlier Start, which matters to the test
        // that starts the game once per case.
        noteUnlocks_ =
            Service<LocalAnalytics>().Recorded.Subscribe([this](const std::string& name, const AnalyticsData& data) {
                // The first value of the event must be a string, since std::get throws on a
                // variant that holds another type.
                if (name == "SceneUnlocked")
                    Unlocked.push_back(std::get<std::string>(data.at(0).second));
            });
        Launch(scene);
        // Set after the launch, so that no advertisement drawn on a scene change gets in the way
        // of the scripts.
        GlobalGameService::Instance().AdvertisementDisabled = true;
    }

    static SceneFlowService& Flow() { return SceneFlowService::Instance(); }
    // Takes the GUI camera's active state as the sign of the whole HUD, so it needs that object to
    // exist in whatever scene is loaded.
    static bool IsHudShown() { return At("_Cameras/GUI Camera").IsActive(); }

    // Names of the scenes that finished loading, in order and with repeats, so a reload or a
    // second visit adds another entry.
    std::vector<std::string> Arrivals;
    /// The places that "SceneUnlocked" names, from the start on.
    std::vector<std::string> Unlocked;

private:
    Subscription noteUnlocks_;
};

TEST_F(SceneFlow, RunsFromTheLogosThroughTheMovieToTheTutorial) {
    Start("IntroScene");
    Play("wait 1");
    // One second in, the logo is halfway through its fade, hence an alpha near 0.5; the tolerance
    // allows for the length of a frame.
    EXPECT_NEAR(At<SpriteRenderer>("IntroScene/Logo").Color.A, 0.5f, 0.05f);
    Play("until MainMenuScene");
    // The way from the logos to the menu takes about 7 seconds of game time without any input.
    EXPECT_NEAR(GameClock().Time(), 7, 0.3);
    Play("click NewGameButton\nuntil Starting Movie");
    EXPECT_FALSE(IsHudShown());
    Play("until Wreckage");
    EXPECT_TRUE(IsHudShown());
    EXPECT_THAT(Arrivals,
                ElementsAre("IntroScene", "AssetsLoadingScene", "MainMenuScene", "Starting Movie", "Wreckage"));
    // Having reached the tutorial does not count as a saved game: after a relaunch there is still
    // nothing to continue.
    Relaunch("MainMenuScene");
    EXPECT_FALSE(SettingsService::HasSavedGame());
}

TEST_F(SceneFlow, TheTwoSceneEventsLeadToTheMainMenuToo) {
    Start("IntroScene");
    // Published while the intro still runs, this cuts it short; the loading scene then goes on to
    // the menu by itself.
    Service<EventBus>().Publish(IntroFinishedEvent{});
    Play("until MainMenuScene");
    // The menu is already there, so the event loads it once more. That is why the expected list
    // ends with MainMenuScene twice.
    Service<EventBus>().Publish(AssetsLoadedEvent{});
    Play("until MainMenuScene");
    EXPECT_THAT(Arrivals, ElementsAre("IntroScene", "AssetsLoadingScene", "MainMenuScene", "MainMenuScene"));
}

TEST_F(SceneFlow, AChangeUnlocksSavesAndPlacesTheHero) {
    Start("Village");
    Flow().LoadScene("Lair", Vec2(20, 15));
    // Checked before a single frame has run: the save and the hiding of the HUD happen within
    // LoadScene, not on arrival.
    EXPECT_TRUE(SettingsService::HasSavedGame());
    EXPECT_FALSE(IsHudShown());
    Play("until Lair");
    EXPECT_LT(glm::distance(HeroObject().Position(), Vec2(20, 15)), 0.1f);
    EXPECT_FALSE(Game().Enemies.IsEmpty());

    // A reload drops the enemies at once and does not reuse the position given to LoadScene, so
    // the hero ends up more than one unit from (20, 15).
    Flow().ReloadScene();
    EXPECT_TRUE(Game().Enemies.IsEmpty());
    Play("until Lair");
    EXPECT_GT(glm::distance(HeroObject().Position(), Vec2(20, 15)), 1);
    // Lair stands here once although it was loaded twice, because a place that is already unlocked
    // sends nothing.
    EXPECT_THAT(Unlocked, ElementsAre("Village", "Spaceship", "Purple jungle", "Lair"));
}

TEST_F(SceneFlow, ANameInAnyLetterCaseUnlocksItsPlaceAsWrittenAndArrivesInItsScene) {
    Start("Spaceship");
    // The order of the cases matters, as each builds on the unlocks before it. "village" is new
    // and is sent as typed; "VILLAGE" then sends nothing, since it differs from the known name
    // only in letter case. "Purple cave" likewise sends nothing after "purple cave", although it
    // is the exact name of the scene.
    const struct {
        const char* Asked;
        std::vector<std::string> Unlocked;
        const char* Arrival;
    } cases[] = {
        {"village", {"village"}, "Village"},
        {"VILLAGE", {}, "Village"},
        {"purple cave", {"purple cave"}, "Purple cave"},
        {"Purple cave", {}, "Purple cave"},
    };
    for (const auto& [asked, sent, arrival] : cases) {
        SCOPED_TRACE(asked);
        // Empties the list so that it holds the unlocks of this request alone, without those of
        // the launch or of the case before.
        Unlocked.clear();
        Play(fmt::format("travel {}", asked));
        EXPECT_EQ(Unlocked, sent);
        Play(fmt::format("until {}", arrival));
    }
    // The beginning of a real name is not enough: only letter case may differ, not length.
    Play("travel purple");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("\"purple\" cannot be loaded")));
}

// Two links to the folder of levels made the walk that finds a name in another letter case endless.
TEST_F(SceneFlow, ANameInAnotherLetterCaseIsFoundWithEachFolderWalkedOnceAndRefusedWhereTheFolderCannotBe) {
    Start("Village");
    // A link to "." leads back to the levels folder itself, so following both links would offer
    // two ways on at each step: a/a, a/b, b/a and so forth.
    for (const char* link : {"levels/a", "levels/b"}) {
        // Creating a link throws if something of that name exists, so whatever is there goes
        // first.
        RemoveData(link);
        std::filesystem::create_directory_symlink(".", Options.DataFolder / link);
    }
    RemoveData("levels/up");
    // This link leads to the parent, which holds the levels folder again, so the walk must also
    // recognise a folder that it reaches by way of another.
    std::filesystem::create_directory_symlink("..", Options.DataFolder / "levels/up");
    Play("travel spaceship\nuntil Spaceship");

    std::vector<std::string> notices;
    const Subscription watch = Hero().ShowNotification.Subscribe(
        [&](const ShowNotificationCommand& command) { notices.push_back(command.Argument); });
    RemoveData("levels/many");
    std::filesystem::create_directory(Options.DataFolder / "levels/many");
    // Each stream is a temporary that closes at once and leaves an empty file. These 10000 entries
    // and the others under levels together exceed the limit of 10000.
    for (int entry = 0; entry < 10'000; ++entry)
        std::ofstream(Options.DataFolder / fmt::format("levels/many/{}", entry));
    // Lower case forces the walk through the folder, which gives up at its limit; the request is
    // refused and Spaceship stays.
    Play("travel village\nwait 1");
    EXPECT_TRUE(Service<World>().IsLoaded("Spaceship"));
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("\"village\" cannot be loaded: levels: holds more than 10000 entries")));
    EXPECT_THAT(notices, ElementsAre(ScriptLocalization::Get("Other/Cannot be loaded")));
    // The exact name still works with the overfull folder in place, so it does not depend on the
    // walk.
    Play("travel Village\nuntil Village");
    EXPECT_THAT(Arrivals, ElementsAre("Village", "Spaceship", "Village"));
}

TEST_F(SceneFlow, TheLastOfSeveralRequestsHoldsAndAnUnknownNameChangesNothing) {
    Start("Village");
    Flow().LoadScene("Atlantis");
    Play("wait 1");
    // A name that cannot be found is refused before anything is hidden, so the HUD is still there
    // after a second.
    EXPECT_TRUE(IsHudShown());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Atlantis")));

    Flow().LoadScene("Lair");
    // Asked for in the same frame as Lair, this request takes its place, and Lair does not appear
    // among the arrivals.
    Flow().LoadScene("Spaceship");
    Play("until Spaceship");
    EXPECT_TRUE(Camera::Main()->RequireComponent<RainbowFilter>().IsEnabled());
    EXPECT_THAT(Arrivals, ElementsAre("Village", "Spaceship"));

    // This one comes when the old scene has gone and the next has not yet arrived.
    Flow().LoadScene("Lair");
    // Lets the change to Lair get under way, so that the next request arrives in the middle of it
    // and not before it.
    RunFrames();
    Flow().LoadScene("Village");
    // The extra second gives a late Lair the chance to turn up, which the checks below would
    // notice.
    Play("until Village\nwait 1");
    EXPECT_FALSE(Camera::Main()->RequireComponent<RainbowFilter>().IsEnabled());
    EXPECT_FALSE(Service<World>().IsLoaded("Lair"));
}

TEST_F(SceneFlow, ALevelThatCannotBeLoadedIsRefusedAndThePlayerStays) {
    // One way to spoil a journey: which file to change and how, which scene to ask for, and a part
    // of the one error expected.
    struct Case {
        const char* Damage;
        std::string File;
        /// None takes the file away.
        std::optional<std::string> Content;
        const char* Says;
        const char* Scene = "Spaceship";
    };
    const std::string level = ReadFile(DataPath("levels/Spaceship.tmx")).value();
    // Works on a copy, so the cases do not add up, and changes the first match only. If the text
    // is not in the level, find gives npos and replace throws, so a case cannot pass on a level
    // left undamaged.
    const auto replace = [&](std::string_view from, std::string_view to) {
        std::string changed = level;
        return changed.replace(changed.find(from), from.size(), to);
    };
    const std::string turret = ReadFile(DataPath("graphs/Enemies/Turret.xml")).value();
    const std::string rootTemplate = R"(<property name="template" value="Scenes/Battle"/>)";
    // What a few lines of a level or a template expand into.
    const auto adding = [&](std::string_view object, int copies) {
        std::string objects;
        // Copies stand 64 apart in rows of 90: copy 0 is at x 64, copy 89 at 5760, and copy 90 is
        // back at 64.
        for (int copy = 0; copy < copies; ++copy)
            objects += fmt::format(fmt::runtime(object), 64 + copy % 90 * 64);
        return replace("</objectgroup>", objects + "</objectgroup>");
    };
    std::string manyPoints = "0,0";
    // The starting point and these 1000 make 1001, one more than an outline may have. They zigzag
    // between y -8 and -16.
    for (int point = 0; point < 1000; ++point)
        manyPoints += fmt::format(" {},{}", point * 6, -8 * (point % 2) - 8);
    // One outline of as many points as it may have, which costs only a line wherever it is placed.
    WriteData("templates/Test/Outline.xml",
              "<Object template='Terrain/Ground'><Shape Points='" + LongestOutline() + "'/></Object>");
    std::string outlines;
    // At 1000 points each, 20 outlines would make exactly the 20000 allowed, so 21 are needed to
    // go over.
    for (int copy = 0; copy < 21; ++copy)
        outlines += "<Object template='Test/Outline'/>";
    WriteData("templates/Test/Outlines.xml", "<Object>" + outlines + "</Object>");
    WriteTemplateChain("Chain", 100, 1);
    // With 15 links this chain stays within the nesting limit of 16, so it is the doubling at each
    // link that gets it refused, by the count of objects.
    WriteTemplateChain("Twice", 15, 2);
    // Finds the hero's type first and then searches backwards for the tag that opens the object;
    // the erasure runs to the end of "</object>", which is 9 characters long.
    const auto hero = level.rfind("<object", level.find(R"(type="Hero")"));
    const std::string withoutHero = std::string(level).erase(hero, level.find("</object>", hero) + 9 - hero);
    // The graph and the sound come first, since each is read once in a run.
    const Case cases[] = {
        {"a sound that an animation calls", "audio/Sounds/Door.ogg", std::nullopt, "audio/Sounds/Door.ogg"},
        {"an enemy's graph cut short", "graphs/Enemies/Turret.xml", turret.substr(0, turret.size() / 2),
         "graphs/Enemies/Turret.xml:"},
        {"cut short", "levels/Spaceship.tmx", level.substr(0, level.size() / 2), "levels/Spaceship.tmx:"},
        {"an unknown template", "levels/Spaceship.tmx", replace("Props/Chest", "Props/Chestnut"), "Props/Chestnut"},
        {"a malformed field", "levels/Spaceship.tmx",
         replace(R"("Chest.ChestLevel" value="3")", R"("Chest.ChestLevel" value="high")"), "high"},
        {"taken away", "levels/Spaceship.tmx", std::nullopt, "levels/Spaceship.tmx: there is no such file"},
        {"no root template", "levels/Spaceship.tmx", replace(rootTemplate, ""), "must be a village or a battle"},
        {"a root of no kind", "levels/Spaceship.tmx",
         replace(rootTemplate, R"(<property name="template" value="Scenes/Level"/>)"), "must be a village or a battle"},
        {"the hero as the root", "levels/Spaceship.tmx",
         replace(rootTemplate, R"(<property name="template" value="Hero"/>)"), "must be a village or a battle"},
        {"a chain of templates, each holding the next", "levels/Spaceship.tmx",
         adding(R"(<object type="Chain/0" x="{}" y="1000"><point/></object>)", 1),
         "templates/Chain/15.xml:1: template: templates are nested more than 16 deep"},
        {"templates that each hold two of the next", "levels/Spaceship.tmx",
         adding(R"(<object type="Twice/0" x="{}" y="1000"><point/></object>)", 1),
         "templates/Twice/1.xml:1: \"1\" makes more than 25000 objects"},
        {"an outline of many points", "levels/Spaceship.tmx",
         adding(R"(<object type="Terrain/Ground" x="{}" y="2000"><polygon points=")" + manyPoints + R"("/></object>)",
                1),
         "points: the outline has 1001 points, more than the 1000 that an outline may have"},
        {"an outline of many points placed many times", "levels/Spaceship.tmx",
         adding(R"(<object type="Test/Outline" x="{}" y="1000"><point/></object>)", 21),
         "\"Spaceship\" gives its outlines and paths more than 20000 points"},
        {"a template holding many outlines of many points", "levels/Spaceship.tmx",
         adding(R"(<object type="Test/Outlines" x="{}" y="1000"><point/></object>)", 1),
         "templates/Test/Outlines.xml:1: \"Outlines\" gives its outlines and paths more than 20000 points"},
        {"ground that crosses itself", "levels/Spaceship.tmx",
         adding(R"(<object type="Terrain/Ground" x="{}" y="2000"><polygon points="0,0 64,64 64,0 0,64"/></object>)", 1),
         "a PolygonCollider needs an outline that encloses an area and does not cross itself"},
        {"many coins", "levels/Spaceship.tmx", adding(R"(<object type="Coin" x="{}" y="1000"><point/></object>)", 3000),
         "the level places more than 3000 objects"},
        {"many rectangles of ground", "levels/Spaceship.tmx",
         adding(R"(<object type="Terrain/Ground" x="{}" y="2000" width="32" height="32"/>)", 2600),
         "the level's outlines have more than 10000 points together"},
        {"no hero", "levels/Spaceship.tmx", withoutHero, "levels/Spaceship.tmx:2: a place of play needs a hero"},
        {"the camera switched off", "levels/Spaceship.tmx",
         adding(R"(<object name="Main Camera" x="{}" y="1000"><properties><property name="active" value="false"/>)"
                "</properties><point/></object>",
                1),
         "levels/Spaceship.tmx:2: a place of play needs a main camera"},
        {"the kernel", "", "", "scenes/VantorRepositoryKernelScene.xml:2: this scene is not a place to be",
         "VantorRepositoryKernelScene"},
        {"the loading scene", "", "", "scenes/AssetsLoadingScene.xml:1: this scene is not a place to be",
         "AssetsLoadingScene"},
    };
    Start("Village");
    std::vector<std::string> notices;
    const Subscription watch = Hero().ShowNotification.Subscribe(
        [&](const ShowNotificationCommand& command) { notices.push_back(command.Argument); });
    for (const Case& test : cases) {
        // A case without a file has no original, so nothing is written, removed or restored; the
        // scene it names is refused as it stands.
        const std::optional<std::string> original = test.File.empty() ? std::nullopt : ReadFile(DataPath(test.File));
        if (test.Content && original)
            WriteData(test.File, *test.Content);
        else if (original)
            RemoveData(test.File);
        Play(fmt::format("travel {}\nwait 1", test.Scene));
        EXPECT_TRUE(Service<World>().IsLoaded("Village")) << test.Damage;
        EXPECT_TRUE(IsHudShown()) << test.Damage;
        // ElementsAre with one matcher asks for exactly one error, so damage that is reported
        // twice fails as well.
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(test.Says))) << test.Damage;
        EXPECT_THAT(notices, ElementsAre(ScriptLocalization::Get("Other/Cannot be loaded"))) << test.Damage;
        notices.clear();
        // The damage must be undone before the next case, or that case would meet this error
        // instead of its own.
        if (original)
            WriteData(test.File, *original);
    }
    // After all the refusals the same journey succeeds, and the arrivals show that none of the
    // failed attempts got as far as loading.
    Play("travel Spaceship\nuntil Spaceship");
    EXPECT_THAT(Arrivals, ElementsAre("Village", "Spaceship"));
}

/// Runs out of memory as it is built.
class Glutton : public Component {
public:
    // Throws what a failed allocation throws, so the test gets the same exception without using up
    // any memory.
    Glutton() { throw std::bad_alloc(); }
    static void Describe(auto& type) { Component::Describe(type); }
};

// Registers the component so that the scene written below can name it as an element.
ZEPHYRANT_COMPONENT(Glutton);

// A pipe in place of the theme left the game waiting for ever; a level too large was read whole until the memory ran
// out, and that ended the game past the refusal.
TEST_F(SceneFlow, ALevelThatIsNoFileOrTooLargeOrRunsOutOfMemoryIsRefusedAndThePlayerStays) {
    struct Case {
        std::string File;
        Impostor In;
        const char* Says;
    };
    const Case cases[] = {
        {"themes/Spaceship.xml", Impostor::Pipe, "themes/Spaceship.xml: not a regular file"},
        {"graphs/Enemies/Turret.xml", Impostor::Pipe, "graphs/Enemies/Turret.xml: not a regular file"},
        {"audio/Sounds/Door.ogg", Impostor::Pipe, "audio/Sounds/Door.ogg: not a regular file"},
        {"audio/Music/Spaceship.ogg", Impostor::HugeSparseFile, "audio/Music/Spaceship.ogg: larger than"},
        {"templates/Props/Chest.xml", Impostor::LinkLoop, "templates/Props/Chest.xml: Too many levels"},
        {"levels/Spaceship.tmx", Impostor::HugeSparseFile, "levels/Spaceship.tmx: larger than"},
        {"levels/Spaceship.tmx", Impostor::Pipe, "levels/Spaceship.tmx: not a regular file"},
        {"levels/Spaceship.tmx", Impostor::Folder, "levels/Spaceship.tmx: not a regular file"},
    };
    // Each file is read once in a run, so each case has a run of its own.
    const auto expectRefusal = [&](const std::string& scene, const std::function<void()>& damage, const char* says) {
        Restart();
        // The list belongs to the fixture and outlives the restart; cleared here, it tells of the
        // last run alone at the end.
        Arrivals.clear();
        Start("Village");
        std::vector<std::string> notices;
        const Subscription watch = Hero().ShowNotification.Subscribe(
            [&](const ShowNotificationCommand& command) { notices.push_back(command.Argument); });
        // Done once the village stands, so it is the journey that meets the damage and not the
        // launch.
        damage();
        Play(fmt::format("travel {}\nwait 1", scene));
        EXPECT_TRUE(Service<World>().IsLoaded("Village"));
        EXPECT_TRUE(IsHudShown());
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(says)));
        EXPECT_THAT(notices, ElementsAre(ScriptLocalization::Get("Other/Cannot be loaded")));
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.File + " as " + Describe(test.In));
        // Read before the impostor takes the file's place, since afterwards there would be no
        // content left to restore.
        const std::string original = ReadFile(DataPath(test.File)).value();
        expectRefusal(
            "Spaceship",
            [&] {
                RemoveData(test.File);
                PutInPlace(Options.DataFolder / test.File, test.In);
            },
            test.Says);
        WriteData(test.File, original);
    }
    // Here the scene file is well formed and small; it is building its one component that fails,
    // and the error names the place of that object.
    expectRefusal(
        "Pantry", [&] { WriteData("scenes/Pantry.xml", "<Scene><Object><Glutton/></Object></Scene>"); },
        "scenes/Pantry.xml:1: there is not enough memory to build this scene");
    Play("travel Spaceship\nuntil Spaceship");
    EXPECT_THAT(Arrivals, ElementsAre("Village", "Spaceship"));
}

TEST_F(SceneFlow, TheVillageHasABannerAndLeavingABattleDrawsForAnAdvertisement) {
    const auto& network = Service<LocalAdNetwork>();
    Launch("Village");
    EXPECT_TRUE(network.IsBannerShown());
    Play("travel Spaceship\nuntil Spaceship");
    EXPECT_FALSE(network.IsBannerShown());
    EXPECT_EQ(network.Showing(), AdKind::None);

    // Makes the next draw come out as wanted: it tries seeds until the first number is the one
    // asked for, then starts GameRandom afresh from that seed, since the trial has used up its
    // first number. The battle's unloading is only announced, so no scene really changes.
    const auto shownAfterDrawing = [&](int draw) {
        std::uint64_t seed = 0;
        while (Random(seed).Range(0, 100) != draw)
            ++seed;
        GameRandom() = Random(seed);
        Service<EventBus>().Publish(
            SceneLoadingEvent{SceneState::Unloaded, "Spaceship", SceneFlowService::CurrentRootScene()});
        const AdKind shown = network.Showing();
        // Closed before the next draw, or the advertisement of this one would still be showing.
        Service<LocalAdNetwork>().Close();
        return shown;
    };
    // The draws sit on both sides of each boundary: 32 is the last checked for a video and 33 the
    // first for an interstitial, 87 the last for an interstitial and 88 the first for nothing.
    EXPECT_EQ(shownAfterDrawing(32), AdKind::RewardedVideo);
    EXPECT_EQ(shownAfterDrawing(33), AdKind::Interstitial);
    EXPECT_EQ(shownAfterDrawing(87), AdKind::Interstitial);
    EXPECT_EQ(shownAfterDrawing(88), AdKind::None);
    GlobalGameService::Instance().AdvertisementDisabled = true;
    EXPECT_EQ(shownAfterDrawing(32), AdKind::None);
}

TEST_F(SceneFlow, AVideoAfterABattleComesOnlyOnTheWayToASceneThatCanShowItsWheel) {
    const auto& network = Service<LocalAdNetwork>();
    // Each call has an arena of its own and really leaves it. The seed fixes only the first number
    // drawn, so the script must reach the advertisement's draw before anything else draws from
    // GameRandom.
    const auto shownOnLeaving = [&](int draw, std::string_view script) {
        LaunchArena();
        GlobalGameService::Instance().AdvertisementDisabled = false;
        std::uint64_t seed = 0;
        while (Random(seed).Range(0, 100) != draw)
            ++seed;
        GameRandom() = Random(seed);
        Play(script);
        const AdKind shown = network.Showing();
        Service<LocalAdNetwork>().Close();
        return shown;
    };
    constexpr std::string_view ToTheMainMenu = "press UIMenuPause\nwait 0.2\nclick MainMenuButton\nwait 0.5";
    EXPECT_EQ(shownOnLeaving(32, "travel Village\nwait 0.5"), AdKind::RewardedVideo);
    EXPECT_EQ(shownOnLeaving(0, ToTheMainMenu), AdKind::Interstitial);
    // The same draw of 32 gives a video on the way to the village. On the way to the menu an
    // interstitial takes its place, while 88 still gives nothing.
    EXPECT_EQ(shownOnLeaving(32, ToTheMainMenu), AdKind::Interstitial);
    EXPECT_EQ(shownOnLeaving(88, ToTheMainMenu), AdKind::None);
}

TEST_F(SceneFlow, ASurvivalLevelBeginsWithItsHintWhichGoesWithIt) {
    LaunchArena("<Object><SurvivalLevelSettingsListener/></Object>");
    EXPECT_EQ(GlobalGameService::MessageText(), ScriptLocalization::GUI::DefeatAllMonsters());
    const std::string english = GlobalGameService::MessageText();
    Service<Localization>().SetCurrentLanguage("Spanish");
    // The text follows the language at the time it is read, so the hint already on show changes
    // without being set again.
    EXPECT_NE(GlobalGameService::MessageText(), english);
    EXPECT_EQ(GlobalGameService::MessageText(), ScriptLocalization::GUI::DefeatAllMonsters())
        << "in the language chosen";
    Play("travel Village\nuntil Village");
    EXPECT_EQ(GlobalGameService::MessageText(), "");
}

TEST_F(SceneFlow, OnlyAPurchasedPassiveJoinsTheHerosList) {
    Start("Village");
    // Both are purchased, but the list takes up only DoubleJump. Setting the flag is enough;
    // nothing else has to refresh the list.
    for (const char* name : {"LazerShot", "DoubleJump"})
        CreatureAbilityController::FindAbility(name)->IsPurchased = true;
    EXPECT_THAT(Hero().PassiveAbilities.Snapshot(), ElementsAre(CreatureAbilityController::FindAbility("DoubleJump")));
}

TEST_F(SceneFlow, TheServiceKeepsTheTimeOfTheLastHitAndTheBattleCamerasBloodHitFilter) {
    Start("Village");
    const GlobalGameService& service = GlobalGameService::Instance();
    // Empty until the first hit, so a reader must check for a value before using the time.
    EXPECT_FALSE(service.LastHitTime());
    Play("wait 1");
    Hero().AddDamage.Execute(Damage{.Value = 1});
    EXPECT_EQ(service.LastHitTime(), GameClock().Time());
    ASSERT_TRUE(service.BloodHit());
    EXPECT_EQ(service.BloodHit().Get(), Camera::Main()->GetComponent<BloodHitFilter>());

    Play("travel MainMenuScene\nuntil MainMenuScene");
    // The handle turns false when the scene with its filter has gone, and leads to the new
    // camera's filter after the next arrival, so it should be tested before each use.
    EXPECT_FALSE(service.BloodHit()) << "only a battle or the village has one";
    Play("travel Spaceship\nuntil Spaceship");
    ASSERT_TRUE(service.BloodHit());
    EXPECT_EQ(service.BloodHit().Get(), Camera::Main()->GetComponent<BloodHitFilter>());
    EXPECT_FALSE(service.BloodHit()->IsEnabled());
}

TEST_F(SceneFlow, SceneValuesReachTheRootAndTheLoadingSlider) {
    Start("MainMenuScene");
    Load(R"x(<Object name="Extra">
               <ZEFGameView OverrideViewModel="true" SceneName="Elsewhere" ZEFGameType="Village" OnKernelLoaded="OpenBuySell"/>
               <StoreOpener/><Slider/><AssetLoadingScreen ProgressSlider="."/></Object>)x");
    // Kept because the view loaded above names no player, and its override therefore clears the
    // one in the game; it is put back once that has been checked.
    const auto hero = Game().Player();
    // The view passes its values on and answers the kernel's event only once frames run, so the
    // checks have to wait for this.
    RunFrames();
    EXPECT_EQ(Game().SceneName(), "Elsewhere");
    EXPECT_EQ(Game().ZEFGameType(), ZEFGameType::Village);
    EXPECT_EQ(Game().Player(), nullptr) << "an empty scene value is assigned too";
    Game().Player = hero;
    EXPECT_TRUE(HudObjects::IsOpen("BuySell"));

    // The path "." makes the screen use the slider on its own object, where the progress arrives
    // unchanged.
    At<AssetLoadingScreen>("Extra").Set("unseen", 0.25f);
    EXPECT_EQ(At<Slider>("Extra").Value(), 0.25f);
}

} // namespace
} // namespace zephyrant
