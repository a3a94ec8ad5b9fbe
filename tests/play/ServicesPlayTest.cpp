/*
 * Drives the consent dialog, advertising, achievements, console, rating prompt and settings
 * through real launches, then reads the services, the interface elements and the profile's files
 * to see what happened. Consent tests follow one preference, result_gdpr, from the dialog or
 * toggle into storage and, after a relaunch, to the ad network. The last two fixtures destroy
 * objects through the console and play on: one destroys named objects in its own process, the
 * other destroys each reachable object in a forked copy, so that every loss starts from the same
 * running game.
 */
#include "core/model/HudObjects.h"
#include "core/model/SceneFlowService.h"
#include "core/model/ZEFGameViewModel.h"
#include "creatures/model/MyCharacterViewModel.h"
#include "kits/mvvm/Kernel.h"
#include "platform/device/Preferences.h"
#include "platform/input/Input.h"
#include "platform/online/LocalAdNetwork.h"
#include "platform/online/LocalAnalytics.h"
#include "platform/render/Screen.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImmediateGui.h"
#include "platform/ui/Text.h"
#include "play/PlayTest.h"
#include "services/advertising/AppodealAdapter.h"
#include "services/advertising/Consent.h"
#include "services/advertising/GDPRConsent.h"
#include "support/Clicking.h"
#include "support/JsonFiles.h"

#include <sys/wait.h>
#include <unistd.h>

namespace zephyrant {
namespace {

using testing::Contains;
using testing::HasSubstr;

class ServicesPlayTest : public PlayTest {
protected:
    // The country is stored before the launch, so that startup already finds it and brings up the
    // consent dialog.
    void LaunchInGermany() {
        Service<Preferences>().SetString("Country", "DE");
        LaunchGame({});
        RunSeconds(3);
    }

    void LaunchAtTheKiosk() {
        LaunchArena(R"(<Object template="Vendors/PrizeKiosk" position="10,2"/>)");
        Play("wait 0.5");
    }

    /// Types a line into the open console and gives all that the console shows.
    static std::string Type(std::string_view line) {
        // The interface settles between the text and Enter, so that the line is in the field when
        // it is submitted.
        Service<Input>().Devices().FeedText(line);
        SettleUi();
        Tap(Key::Enter);
        std::string shown;
        // Everything on show is joined, earlier output included, so callers look for a substring
        // that only the latest command can have produced.
        for (const Text* text : HudObjects::Find("Console")->GetComponentsInChildren<Text>())
            shown += text->Value;
        return shown;
    }

    static LocalAdNetwork& Ads() { return Service<LocalAdNetwork>(); }
};

TEST_F(ServicesPlayTest, AEuropeanPlayerIsAskedOnceAndTheAnswerReachesTheNetwork) {
    LaunchInGermany();
    // While the question is open, neither the kernel nor the network may have started.
    EXPECT_FALSE(Kernel::IsLoaded() || Ads().IsInitialized());
    Click("NO, THANKS");
    Click("CLOSE");
    RunSeconds(1.1);
    EXPECT_TRUE(Kernel::IsLoaded() && Ads().IsInitialized());
    EXPECT_FALSE(Ads().HasConsent());

    // Nothing is clicked after this relaunch: the network can only be initialized if the stored
    // answer was used and the question wasn't put again.
    Relaunch();
    EXPECT_TRUE(Ads().IsInitialized());
    EXPECT_FALSE(Ads().HasConsent());
}

// Sets up a backup that holds an agreement and a newer file that holds a refusal, then damages the
// newer one in a different way for each case. Falling back on the backup's answer would turn the
// refusal into a consent.
TEST_F(ServicesPlayTest, ARefusedConsentIsNeverTakenForOne) {
    namespace fs = std::filesystem;
    const fs::path file = Options.ProfileFolder / "preferences.json";
    const fs::path kept = Options.ProfileFolder / "kept";
    // The change is captured by value because the returned function outlives this call; the path
    // may be a reference, as it lasts as long as the test.
    const auto rewrite = [&](std::function<void(nlohmann::json&)> change) {
        return [&file, change] { RewriteJsonFile(file, change); };
    };
    const auto answer = [&](nlohmann::json value) {
        return rewrite([value](nlohmann::json& json) { json["result_gdpr"] = value; });
    };
    const struct {
        const char* Damage;
        std::function<void()> Make;
    } cases[] = {
        {"the newest hero damaged", rewrite([](nlohmann::json& json) { json["MyCharacter"] = "{"; })},
        {"the newest file cut short", [&] { WriteFileDurably(file, ReadFile(file).value().substr(0, 100)); }},
        {"the newest file removed", [&] { fs::remove(file); }},
        {"the answer false", answer(false)},
        {"the answer null", answer(nullptr)},
        {"the answer an object", answer(nlohmann::json::object())},
        {"the answer a text", answer("0")},
        {"the answer a real number", answer(0.0)},
        // Whole, and holding the refusal, but not to be read in this run.
        {"the newest file too large to read",
         rewrite([](nlohmann::json& json) { json["Padding"] = std::string(5 << 20, ' '); })},
        {"the newest file not a file",
         [&] {
             fs::remove(file);
             fs::create_directory(file);
         }},
    };
    // The backup agreed; the newest refused.
    Launch("MainMenuScene");
    StoreConsent(true);
    // Each round stores an answer and travels back to the menu. After the second, the refusal is
    // in the newest file and the earlier agreement has moved to the backup.
    for (const bool agrees : {true, false}) {
        Play("travel Village\nuntil Village");
        Hero().AddGold(5);
        StoreConsent(agrees);
        Play("travel MainMenuScene\nuntil MainMenuScene");
    }
    Stop();
    // Without an agreeing backup, the cases below would pass without testing anything.
    ASSERT_THAT(ReadFile(Options.ProfileFolder / "preferences.backup.json").value(), HasSubstr("\"result_gdpr\": 1"));
    // The undamaged pair is set aside once, after Stop, so that no running game changes the files
    // during the copy.
    fs::create_directory(kept);
    for (const char* name : {"preferences.json", "preferences.backup.json"})
        fs::copy_file(Options.ProfileFolder / name, kept / name);
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Damage);
        // Unlike a plain remove, remove_all also copes with a directory in the file's place. Both
        // files are then restored, since the launches of the case before may have rewritten either
        // of them.
        fs::remove_all(file);
        fs::copy(kept, Options.ProfileFolder, fs::copy_options::overwrite_existing | fs::copy_options::recursive);
        test.Make();
        Relaunch("MainMenuScene");
        EXPECT_FALSE(Ads().HasConsent());
        // The first launch may itself save, so a second one checks that the refusal didn't turn
        // into a consent through what was written.
        Relaunch("MainMenuScene");
        EXPECT_FALSE(Ads().HasConsent());
        // The game is stopped before the next case replaces its files.
        Stop();
    }
}

TEST_F(ServicesPlayTest, TheConsentDialogFollowsTheScreenAndWorksByKeys) {
    LaunchInGermany();
    Service<Screen>().SetSize(1080, 1920);
    // The elements are rebuilt as frames run, so a new screen size shows only after this.
    RunFrames();
    std::vector<float> tops;
    for (const auto& element : Service<ImmediateGui>().Elements())
        tops.push_back(element.Area.Min.y);
    // These are the top edges in drawing order. Index 2 is the logo and 3 to 5 are the texts,
    // positions that the tests below use, so an element added to the dialog shifts them all.
    EXPECT_THAT(tops, testing::ElementsAre(0, 0, 40, 354, 500, 1240, 1430, 1546, 1680));

    // The first Enter agrees and the second closes the thanks that follow.
    Tap(Key::Enter);
    Tap(Key::Enter);
    RunSeconds(1.1);
    // The fallback of -1 tells a missing answer from a refusal, which is stored as 0.
    EXPECT_EQ(Service<Preferences>().GetInt("result_gdpr", -1), 1);
    EXPECT_TRUE(Ads().IsInitialized());
}

TEST_F(ServicesPlayTest, TheConsentTextsGrowWithTheScreenYetEndAboveWhatFollows) {
    struct Case {
        int Width, Height;
        float TitleSize, BodySize;
    };
    LaunchInGermany();
    // The title is a thirtieth of the height, 720 / 30 = 24 and 1920 / 30 = 64, but stays at 64 on
    // the 2400 screen, where the same ratio would give 80. The body is three quarters of the
    // title.
    for (const auto& [width, height, titleSize, bodySize] :
         {Case{1280, 720, 24, 18}, Case{1080, 1920, 64, 48}, Case{1080, 2400, 64, 48}}) {
        Service<Screen>().SetSize(width, height);
        RunFrames();
        const auto& elements = Service<ImmediateGui>().Elements();
        EXPECT_EQ(elements.at(3).Style.Size, titleSize);
        EXPECT_EQ(elements.at(4).Style.Size, bodySize);
        // The title, the question and what agreeing means, each above the next element.
        for (std::size_t i = 3; i <= 5; ++i) {
            const ImmediateGui::Element& label = elements.at(i);
            // The height comes from laying the text out at the label's width, not from the label's
            // own area, so text that wraps past its area is caught.
            const float bottom = label.Area.Min.y + TextLayout(label.Text, label.Style, label.Area.Width()).Extent().y;
            EXPECT_LE(bottom, elements.at(i + 1).Area.Min.y) << width << "x" << height << ": " << label.Text;
        }
    }
}

TEST_F(ServicesPlayTest, TheCloseIconFillsItsButtonUpToAnEighthOfTheWidth) {
    LaunchInGermany();
    Click("NO, THANKS");
    // The side is a fifteenth of the height, 1920 / 15 = 128 and 720 / 15 = 48, until an eighth of
    // the width caps it: 2400 / 15 would be 160, but 1080 / 8 is 135.
    for (const auto& [height, side] : {std::pair(1920, 128), std::pair(2400, 135), std::pair(720, 48)}) {
        Service<Screen>().SetSize(1080, height);
        RunFrames();
        const auto& elements = Service<ImmediateGui>().Elements();
        const auto icon =
            std::ranges::find_if(elements, [](const auto& element) { return element.IsButton && element.Picture; });
        ASSERT_NE(icon, elements.end());
        // A negative expansion takes the padding off each edge, and the picture is then fitted
        // into what remains, which gives the size actually seen.
        const Rect shown = FitInto(icon->Area.Expanded(-icon->Style.Padding), icon->Picture.PixelSize());
        EXPECT_EQ(shown.Size(), Vec2(side)) << height;
    }
}

TEST_F(ServicesPlayTest, TheLogoKeepsItsShapeInWholeHeightsOfItsBand) {
    LaunchInGermany();
    Service<Screen>().SetSize(1080, 1920);
    // The band is 192 high, so the widths are four heights and one. Centred on 1080, the first
    // logo starts at x = (1080 - 768) / 2 = 156 and the second at 444.
    for (const auto& [logo, width] : {std::pair("Ui/Logo/Title", 768), std::pair("Themes/Toxic/Pier", 192)}) {
        At<GDPRConsent>("Services/Consent").LogoImage = Sprite::Parse(logo);
        RunFrames();
        const ImmediateGui::Element& shown = Service<ImmediateGui>().Elements().at(2);
        EXPECT_EQ(shown.Area, Rect::FromSize(Vec2((1080 - width) / 2, 40), Vec2(width, 192))) << logo;
        EXPECT_EQ(shown.Picture.Name(), logo);
    }
}

/// A button that asks for a video, the script that reaches it, and the event that counts the click.
struct WatchButton {
    const char* Reaching;
    const char* Event;
};

class WatchButtonTest : public ServicesPlayTest, public testing::WithParamInterface<WatchButton> {};

TEST_P(WatchButtonTest, AWatchedVideoHoldsTheGameThenSpinsTheWheelAndPaysOnce) {
    LaunchAtTheKiosk();
    int payments = 0;
    // Subscribed before the video starts and kept to the end of the test, so that a payment made
    // too early or twice is counted as well.
    const Subscription paid = Hero().PickupResource.Subscribe([&](const auto&) { ++payments; });
    Play(GetParam().Reaching + std::string("\nwait 0.2"));
    const double start = GameClock().Time();
    Play("wait 3");
    // Three seconds are played while the game's clock must not move at all: the video holds the
    // game rather than slowing it.
    EXPECT_EQ(GameClock().Time(), start);
    EXPECT_THAT(ReadFile(ProfilePath("analytics.jsonl")).value_or(""),
                HasSubstr(fmt::format(R"("{}","data":{{"Scene":"Arena"}})", GetParam().Event)));

    // By now about 4.7 seconds have passed since the click, enough for the video to end and the
    // wheel to appear.
    Play("wait 1.5");
    ASSERT_TRUE(HudObjects::Find("PrizeWheel")->IsActive());
    // The press spins the wheel, and the long wait covers the spin, the payment and the wheel
    // closing by itself.
    Play("press UISubmit\nwait 15");
    EXPECT_FALSE(HudObjects::Find("PrizeWheel")->IsActive());
    EXPECT_EQ(payments, 1);
}

// The event doubles as the test's name suffix, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(KioskAndPauseMenu, WatchButtonTest,
                         testing::Values(WatchButton{"press Use\nclick Gamble/WatchButton", "GambleAdvertisementClick"},
                                         WatchButton{"press UIMenuPause\nwait 0.2\nclick Menu/Buttons/WatchButton",
                                                     "AdvertisementClick"}),
                         [](const testing::TestParamInfo<WatchButton>& info) { return std::string(info.param.Event); });

TEST_F(ServicesPlayTest, AVideoClosedEarlyPaysNothingAndAnInterstitialClosesAtAPress) {
    LaunchAtTheKiosk();
    // The video is closed after one second; the five that follow leave time for a wheel that
    // shouldn't come.
    Play("press Use\nclick Gamble/WatchButton\nwait 1\nclick CloseAd\nwait 5");
    EXPECT_FALSE(HudObjects::Find("PrizeWheel")->IsActive());

    // Each way of closing is tried on a fresh interstitial, and the time scale shows both that it
    // held the game and that it let go.
    for (const char* press : {"click Interstitial", "press UISubmit", "press UICancel"}) {
        AppodealAdapter::Instance().ShowInterstitial();
        Play("wait 0.2");
        EXPECT_EQ(GameClock().TimeScale(), 0);
        Play(std::string(press) + "\nwait 0.2");
        EXPECT_EQ(GameClock().TimeScale(), 1) << press;
    }
    AppodealAdapter::Instance().ShowInterstitial();
    SettleUi();
    // A real key is tapped here instead of a scripted action, since one key may stand for several
    // actions. The same tap must not close the interstitial and also open the pause menu, which
    // would stop time again.
    Tap(Key::Escape);
    EXPECT_EQ(GameClock().TimeScale(), 1) << "the key that closed it opened no menu";
}

TEST_F(ServicesPlayTest, AnAchievementEarnedInPlayIsOnItsScreenAfterARestart) {
    LaunchArena(R"(<Object template="Props/GoldPile" position="14,2" GoldLootView.Count="1000"/>)");
    Play("wait 0.5\nhold Right\nwait 1");
    EXPECT_TRUE(At("Services/GamesScreens/Note").IsActive());

    Relaunch();
    Play("until MainMenuScene\nwait 0.5\nclick AchievementsButton\nwait 0.2");
    // The unlocked mark has to be visible, with its screen open, hence the check through the
    // hierarchy. The second achievement must stay locked, which shows that the screen doesn't
    // simply mark every row.
    EXPECT_TRUE(At("Services/GamesScreens/Achievements/Rows/SmallFortune/Unlocked").IsActiveInHierarchy());
    EXPECT_FALSE(At("Services/GamesScreens/Achievements/Rows/TreasureHunter/Unlocked").IsActive());
    EXPECT_THAT(Messages(), testing::Not(Contains(HasSubstr("StartWWW"))));
}

TEST_F(ServicesPlayTest, CommandsTypedIntoTheConsoleDoTheirWork) {
    LaunchArena(R"(<Object name="Crate"/>)");
    Play("wait 0.2\npress Console\nwait 0.2");
    const int gold = Hero().Gold();
    EXPECT_THAT(Type("CREATEITEM Gold 500"), HasSubstr("Created "));
    EXPECT_THAT(Type("CREATEITEM No such thing"), HasSubstr("Item No such thing was not found"));

    Type("IDDQD");
    EXPECT_EQ(Hero().CreatureState(), CreatureState::Immortal);
    Type("IDDQD");
    EXPECT_EQ(Hero().CreatureState(), CreatureState::Alive);
    EXPECT_EQ(Hero().Level(), 20);
    // Of the 20500, 500 come from the CREATEITEM line above, so the two IDDQD lines together add
    // 20000.
    EXPECT_EQ(Hero().Gold(), gold + 20500);

    // Typed in lower case, the name still finds Deep jungle, and the space in it is kept as part
    // of the name.
    Type("OpenMap deep jungle");
    EXPECT_THAT(Play("state"), HasSubstr("Deep jungle"));
    EXPECT_EQ(Play("console OpenMap Deep jungle"), "success");
    EXPECT_THAT(Type("OpenMap Atlantis"), HasSubstr("No location named Atlantis."));

    EXPECT_THAT(Type("DESTROY"), HasSubstr("DESTROY gameobject"));
    // DESTROY takes only the first word as its object and ignores the rest, which is why Reachable
    // below passes over names with spaces.
    EXPECT_THAT(Type("DESTROY Crate now"), HasSubstr("Destroyed game object Crate."));
    EXPECT_THAT(Type("DESTROY Crate"), HasSubstr("No game object named Crate."));
}

TEST_F(ServicesPlayTest, TheRatingPromptComesHalfAnHourAfterTheStartInABattleToo) {
    LaunchArena();
    // One frame of 29 minutes stands in for the wait; the further minute below brings the total to
    // 1800 seconds, half an hour.
    App().RunFrame(29 * 60);
    RunFrames();
    EXPECT_FALSE(HudObjects::IsOpen("Rate"));
    App().RunFrame(60);
    Play("wait 0.2\nclick Rate/Star4");
    EXPECT_EQ(GameClock().TimeScale(), 0);
    EXPECT_EQ(HudObjects::Find<Text>("Rate/Action/Label")->Value, "Rate now");
}

TEST_F(ServicesPlayTest, TheSettingsToggleStoresAConsentOnlyWhenItIsChanged) {
    Launch("MainMenuScene");
    Play("wait 0.5\nclick SettingsButton\nwait 0.3");
    // Opening the panel must leave no answer behind, or merely looking at the settings would count
    // as a choice.
    EXPECT_FALSE(Service<Preferences>().HasKey("result_gdpr"));
    Play("click Panel/Consent");
    // A new Preferences object is read instead of the running service, so the value must already
    // have been written out and not just be held in memory.
    EXPECT_EQ(Preferences().GetInt("result_gdpr", -1), 0) << "flushed at once";
}

TEST_F(ServicesPlayTest, TheTryOutComponentsDriveAnObjectAndShowTheRatingPrompt) {
    // The tester starts inactive so that its component does nothing until the test activates it,
    // after the car has been checked.
    LaunchArena(R"(<Object name="Car"><DemoMove/></Object><Object name="Tester" active="false"><TestCode/></Object>)");
    Play("hold Up\nwait 0.2\nrelease Up\nhold Left\nwait 0.2");
    // Up is released before Left is held, so the car first drives and then only turns: 50 degrees
    // in 0.2 seconds, or 250 a second. The tolerances leave room for time passing in whole frames.
    EXPECT_NEAR(At("Arena/Car").Position().x, 2.5, 0.3);
    EXPECT_NEAR(At("Arena/Car").Rotation(), 50, 6);
    At("Arena/Tester").SetActive(true);
    RunFrames();
    EXPECT_TRUE(HudObjects::IsOpen("Rate"));
}

class DestroyCommandTest : public PlayTest, public testing::WithParamInterface<const char*> {};

TEST_P(DestroyCommandTest, TheGameOutlivesIt) {
    Launch("Spaceship");
    Play("wait 0.5");
    // The answer is checked first, because a name that wasn't found would leave the game intact
    // and the rest would prove nothing.
    EXPECT_THAT(Play(std::string("console DESTROY ") + GetParam()), HasSubstr("Destroyed"));
    Play("hold Right\nhold Fire\nwait 1\npress Inventory\nwait 0.2\npress UICancel\nconsole IDDQD\nwait 1");
    // A restart has to work as well, even when the destroyed object was one of the services.
    Restart();
    // What depended on the object may complain of its loss.
    TakeErrors();
}

INSTANTIATE_TEST_SUITE_P(Objects, DestroyCommandTest,
                         testing::Values("Hero", "Kernel", "_Cameras", "HUD", "Spaceship", "Services", "GamesService"));

// Home is where the object is destroyed; Away is visited afterwards, before coming back.
struct Journey {
    std::string Home;
    std::string Away;
    /// Opens panels before anything is destroyed, so that their parts are found too, and again after.
    std::string_view Opening;

    // GoogleTest finds this through the argument's type and uses it to describe the parameter when
    // a test fails.
    friend void PrintTo(const Journey& journey, std::ostream* out) {
        *out << journey.Home << " and " << journey.Away << (journey.Opening.empty() ? "" : ", with panels open");
    }
};

class DestroyAnythingTest : public PlayTest, public testing::WithParamInterface<Journey> {
protected:
    /// The shortest path by which the console's DESTROY finds each active object, for all that it can find at all.
    static std::vector<std::string> Reachable() {
        const World& world = Service<World>();
        std::vector<std::string> found;
        for (SceneObject* root : world.Roots())
            for (SceneObject* object : root->Subtree(/*includeInactive=*/false)) {
                std::string path;
                // The path grows from the object's own name towards the root: for A/B/C it tries
                // C, then B/C, then A/B/C. A name with a space ends the search, and an object that
                // no such path finds is left out.
                for (const SceneObject* step = object; step && step->Name().find(' ') == std::string::npos;
                     step = step->Parent()) {
                    path = path.empty() ? step->Name() : step->Name() + "/" + path;
                    // Find may return another object of the same name, so the pointers are
                    // compared before the path is accepted.
                    if (world.Find(path) == object) {
                        found.push_back(path);
                        break;
                    }
                }
            }
        return found;
    }

    /// Fights, and opens each panel and closes it again.
    void PlayOn() {
        static constexpr std::string_view Script =
            "wait 0.3\nhold Right\nhold Fire\nwait 0.5\nrelease Right\nrelease Fire\n"
            "press Ability1\npress Heal\npress Use\nwait 0.3\npress UICancel\n"
            "press Inventory\nwait 0.3\npress UICancel\npress Abilities\nwait 0.3\n"
            "press UICancel\npress QuestLog\nwait 0.3\npress UICancel\npress Map\n"
            "wait 0.3\npress UICancel\npress UIMenuPause\nwait 0.3\npress UIMenuPause";
        TryToPlay(Script);
    }

    /// A line that fails, for a control or a scene that is gone, is passed over.
    void TryToPlay(std::string_view script) {
        // Each line is played by itself, so a failure costs that line only and the rest of the
        // script still runs.
        for (const std::string_view line : Split(script, "\n"))
            try {
                Play(line);
            } catch (const std::exception&) {
            }
    }

    // The outcome of the journey is ignored: if the scene fails to load within the limit, the game
    // is still played on wherever it is.
    void TryToTravel(const std::string& scene) {
        try {
            SceneFlowService::Instance().LoadScene(scene);
        } catch (const std::exception&) {
        }
        (void)RunUntil([&] { return Service<World>().IsLoaded(scene); }, 10);
        PlayOn();
    }

    /// More lines than this from one copy are a flood: the game may complain of the object's loss, once for each fault.
    static constexpr int MostLines = 20;

    /// The exit status of a copy of this process that destroys the object, plays on and travels there and back: 3 when
    /// it logs more than MostLines lines.
    int OutliveInACopy(const std::string& path, const Journey& journey) {
        // The copy inherits the launched game as it stands, so each object is destroyed from the
        // same state without a new launch, and a crash ends only the copy.
        const pid_t child = fork();
        if (child == 0) {
            // If the copy hangs, the alarm's signal ends it after two minutes; otherwise the
            // parent would wait for it without end.
            alarm(120);
            int lines = 0;
            const Subscription count = App().Logged.Subscribe([&](LogLevel level, std::string_view message) {
                // Only lines above Info are counted. The comparison is with the one line just past
                // the limit, so the sample is printed once however long the flood goes on.
                if (level != LogLevel::Info && ++lines == MostLines + 1)
                    std::fprintf(stderr, "a flood of lines, such as: %.300s\n", std::string(message).c_str());
            });
            const bool destroyed = Play("console DESTROY " + path).starts_with("Destroyed");
            // The copy may have inherited open panels, so they are cancelled before the opening
            // script runs again from the top.
            TryToPlay("press UICancel\nwait 0.3\npress UICancel\nwait 0.3\npress UICancel\nwait 0.3");
            TryToPlay(journey.Opening);
            PlayOn();
            TryToTravel(journey.Away);
            TryToTravel(journey.Home);
            // _Exit ends the copy here, without destructors or exit handlers and without returning
            // into GoogleTest, which would go on to run the remaining tests a second time. A
            // failed DESTROY gives 2 even if there was a flood as well.
            std::_Exit(!destroyed ? 2 : lines > MostLines ? 3 : 0);
        }
        // waitpid fills in an encoded status, so the caller has to unpack it with WIFEXITED and
        // its relatives before comparing.
        int status = 0;
        waitpid(child, &status, 0);
        return status;
    }
};

TEST_P(DestroyAnythingTest, TheGameOutlivesAnyObjectThatTheConsoleCanReachSlow) {
    Launch(GetParam().Home);
    Play("wait 0.5");
    std::vector<std::string> paths = Reachable();
    if (!GetParam().Opening.empty()) {
        // Only what the panels show: the rest is the journey without them.
        const std::vector<std::string> closed = std::exchange(paths, {});
        // The panels are opened in the parent, so each copy starts with them showing and their
        // parts can be found.
        Play(GetParam().Opening);
        std::ranges::copy_if(Reachable(), std::back_inserter(paths),
                             [&](const std::string& path) { return std::ranges::find(closed, path) == closed.end(); });
    }
    // Guards against a search that finds almost nothing, with which the loop below would pass
    // without testing much.
    EXPECT_GT(paths.size(), 50U);
    for (const std::string& path : paths) {
        const int status = OutliveInACopy(path, GetParam());
        // Both conditions are needed: a copy ended by a signal has no exit status of its own. The
        // message names the signal in that case and gives the number otherwise.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
            << "DESTROY " << path << ": " << (WIFSIGNALED(status) ? strsignal(WTERMSIG(status)) : "exit status ")
            << (WIFEXITED(status) ? std::to_string(WEXITSTATUS(status)) : "");
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, DestroyAnythingTest,
                         testing::Values(Journey{"Village", "Purple jungle"}, Journey{"Purple jungle", "Village"},
                                         Journey{"Village", "Purple jungle",
                                                 "press UIMenuPause\nwait 0.3\nclick OptionsButton\nwait 0.3\n"
                                                 "click ControlsButton\nwait 0.3"}));

} // namespace
} // namespace zephyrant
