#include "core/model/SettingsService.h"
#include "core/model/ZEFGameViewModel.h"
#include "kits/localization/Localization.h"
#include "platform/audio/Audio.h"
#include "platform/base/ScopeExit.h"
#include "platform/device/Preferences.h"
#include "platform/device/ProfileLock.h"
#include "platform/render/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "play/PlayTest.h"
#include "services/advertising/AppodealAdapter.h"
#include "support/Clicking.h"
#include "support/JsonFiles.h"
#include "ui/menu/view/LanguagesDropdownList.h"
#include "ui/menu/view/SettingsScreenView.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <regex>

namespace zephyrant {
namespace {

class MainMenuTest : public PlayTest {
protected:
    void SetUp() override {
        Launch("MainMenuScene");
        SettleUi();
    }

    static SceneObject& Part(const std::string& path) { return At("MainMenuScene/Screens/" + path); }
    static bool ShowsSettings() { return Part("Settings/Panel").IsActive(); }
    static std::string VolumeText() { return Part("Settings/Panel/VolumeText").RequireComponent<Text>().Value; }
    std::filesystem::path ProfileFile(const char* name) const { return Options.ProfileFolder / name; }
    /// Two saves that differ in progress, so that the newer has the older as its backup: 50 and 100 gold.
    void SaveProgressTwice() {
        for (int save = 0; save < 2; ++save) {
            Play("travel Village\nuntil Village");
            Hero().AddGold(50);
            Play("travel MainMenuScene\nuntil MainMenuScene");
        }
    }
    void VisitVillageAndReturn() {
        Play("travel Village\nuntil Village\nclick MenuButton\nclick MainMenuButton\nuntil MainMenuScene\nwait 0.1");
    }
};

TEST_F(MainMenuTest, ContinueNeedsASavedGame) {
    EXPECT_EQ(SelectedName(), "NewGameButton");
    EXPECT_THROW(Click("ContinueButton"), std::runtime_error);
    VisitVillageAndReturn();
    EXPECT_EQ(GameClock().TimeScale(), 1);
    Relaunch("MainMenuScene");
    Play("click ContinueButton\nuntil Village");
}

TEST_F(MainMenuTest, NewGameClearsTheSaveButIsNotTheFirstChoiceThen) {
    VisitVillageAndReturn();
    EXPECT_EQ(SelectedName(), "ContinueButton");
    Play("travel Spaceship\nuntil Spaceship\ntravel MainMenuScene");
    AppodealAdapter::Instance().ShowInterstitial();
    Play("until MainMenuScene\nwait 0.1");
    Tap(Key::PadA);
    EXPECT_EQ(SelectedName(), "ContinueButton") << "also after an advertisement";
    Tap(Key::PadUp);
    Tap(Key::PadA);
    EXPECT_FALSE(SettingsService::HasSavedGame());
    EXPECT_TRUE(RunUntil([] { return !Service<World>().IsLoaded("MainMenuScene"); }));
}

TEST_F(MainMenuTest, ASaveThatCannotBeContinuedIsToldAtOnceAndLeftAlone) {
    SaveProgressTwice();
    Stop();
    const auto damage = [](nlohmann::json& json) { json["MyCharacter"] = "{broken"; };
    for (const char* backup : {"damaged too", "missing"}) {
        SCOPED_TRACE(backup);
        RewriteJsonFile(ProfileFile("preferences.json"), damage);
        if (backup == std::string_view("missing"))
            std::filesystem::remove(ProfileFile("preferences.backup.json"));
        else
            RewriteJsonFile(ProfileFile("preferences.backup.json"), damage);
        Relaunch("MainMenuScene");
        EXPECT_TRUE(Part("Menu/Buttons/DamagedSave").IsActive());
        EXPECT_FALSE(Part("Menu/Buttons/OlderSave").IsActive());
        EXPECT_FALSE(Part("Menu/Buttons/ContinueButton").RequireComponent<Button>().Interactable);
        EXPECT_EQ(SelectedName(), "NewGameButton");
        EXPECT_THROW(Click("ContinueButton"), std::runtime_error);
        EXPECT_EQ(Service<Preferences>().GetString("MyCharacter"), "{broken");
        Stop();
    }
}

TEST_F(MainMenuTest, AnUnreadableNewestSaveGivesWayToTheOneBeforeIt) {
    SaveProgressTwice();
    // A start and a quit, which write the settings, keep the save before the newest.
    Relaunch("MainMenuScene");
    Stop();
    const std::string damaged =
        Replace(ReadFile(ProfileFile("preferences.json")).value(), R"(\"Level\":1,)", R"(\"Level\":\"abc\",)");
    WriteFileDurably(ProfileFile("preferences.json"), damaged);

    Relaunch("MainMenuScene");
    EXPECT_TRUE(Part("Menu/Buttons/OlderSave").IsActive());
    EXPECT_EQ(ReadFile(ProfileFile("preferences.json.damaged-1")), damaged);
    // Quitting at the menu puts nothing damaged in the backup's place.
    Relaunch("MainMenuScene");
    EXPECT_FALSE(Part("Menu/Buttons/OlderSave").IsActive());
    Play("click ContinueButton\nuntil Village");
    EXPECT_EQ(Hero().Gold(), 50);
}

TEST_F(MainMenuTest, AGameStartedInASceneOfPlayContinuesTheSaveAndNeverWritesOverIt) {
    Play("travel Village\nuntil Village");
    Hero().AddGold(500);
    Play("travel MainMenuScene\nuntil MainMenuScene");
    int gold = 500;
    for (const char* scene : {"Village", "Spaceship"}) {
        Relaunch(scene);
        EXPECT_EQ(Hero().Gold(), gold) << scene;
        Hero().AddGold(1);
        ++gold;
    }
    Relaunch("MainMenuScene");
    Play("click ContinueButton\nuntil Village");
    EXPECT_EQ(Hero().Gold(), gold);

    // With a save that cannot be read and no backup, the hero is a new one, who is not saved over it.
    Stop();
    std::filesystem::remove(ProfileFile("preferences.backup.json"));
    WriteFileDurably(ProfileFile("preferences.json"), Replace(ReadFile(ProfileFile("preferences.json")).value(),
                                                              R"(\"Level\":1,)", R"(\"Level\":\"abc\",)"));
    Relaunch("Village");
    const std::string damaged = Service<Preferences>().GetString("MyCharacter");
    ASSERT_THAT(damaged, testing::HasSubstr("\"abc\""));
    EXPECT_EQ(Hero().Gold(), 0);
    Play("travel Spaceship\nuntil Spaceship");
    Relaunch("MainMenuScene");
    EXPECT_EQ(Service<Preferences>().GetString("MyCharacter"), damaged);
}

TEST_F(MainMenuTest, TroubleWithTheSaveFileIsToldForAWhile) {
    const auto notice = [] { return At<Text>("_Cameras/StorageNotice/Message").Value; };
    EXPECT_EQ(notice(), "");
    Service<Preferences>().FlushFailed.Raise();
    EXPECT_THAT(notice(), testing::HasSubstr("could not be saved"));
    EXPECT_TRUE(RunUntil([&] { return notice().empty(); }, 15));
    Service<Preferences>().BackupUnreadable.Raise("not a regular file");
    EXPECT_THAT(notice(), testing::HasSubstr("backup of the save cannot be read (not a regular file)"));
    EXPECT_TRUE(RunUntil([&] { return notice().empty(); }, 15));
    Service<Preferences>().BackupUnwritable.Raise("No such file or directory");
    EXPECT_THAT(notice(), testing::HasSubstr("backup of the save cannot be replaced (No such file or directory)"));
    EXPECT_TRUE(RunUntil([&] { return notice().empty(); }, 15));
    // Too large is not a full disk.
    Service<Preferences>().SetString("Bulk", std::string(4 << 20, 'x'));
    EXPECT_FALSE(Service<Preferences>().Flush());
    EXPECT_THAT(notice(), testing::HasSubstr("the save would be too large"));
    Service<Localization>().SetCurrentLanguage("Spanish");
    Service<Preferences>().FlushFailed.Raise();
    EXPECT_THAT(notice(), testing::HasSubstr("demasiado grande"));
    Service<Localization>().SetCurrentLanguage("English");
    Service<Preferences>().DeleteKey("Bulk");
    EXPECT_TRUE(Service<Preferences>().Flush());
    EXPECT_TRUE(RunUntil([&] { return notice().empty(); }, 15));

    // What was found at the start is told until the player has acted, however long the menu takes to come up.
    Stop();
    WriteFileDurably(Options.ProfileFolder / "preferences.json", "{broken");
    Relaunch("MainMenuScene");
    RunSeconds(15);
    EXPECT_THAT(notice(), testing::HasSubstr("was damaged"));
    Tap(Key::PadDown);
    EXPECT_EQ(notice(), "");

    // What cannot be read is not damaged, and is why nothing can be saved.
    Stop();
    std::filesystem::remove(Options.ProfileFolder / "preferences.json");
    std::filesystem::create_directory(Options.ProfileFolder / "preferences.json");
    Relaunch("MainMenuScene");
    EXPECT_THAT(notice(), testing::HasSubstr("cannot be read (not a regular file)"));
    Service<Preferences>().FlushFailed.Raise();
    EXPECT_THAT(notice(), testing::HasSubstr("cannot be read"));

    // Nor while it lies behind a link that leads nowhere now.
    Stop();
    std::filesystem::remove(Options.ProfileFolder / "preferences.json");
    std::filesystem::create_symlink("share/preferences.json", Options.ProfileFolder / "preferences.json");
    Relaunch("MainMenuScene");
    EXPECT_THAT(notice(), testing::HasSubstr("share/preferences.json, which cannot be reached now"));

    // Nor while another running game holds the profile.
    Stop();
    std::filesystem::remove(Options.ProfileFolder / "preferences.json");
    // What the other holds: the lock on the profile folder.
    const int other = ::open(Options.ProfileFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
    Relaunch("MainMenuScene");
    RunSeconds(15);
    EXPECT_THAT(notice(), testing::HasSubstr("Another running game"));
    Service<Preferences>().FlushFailed.Raise();
    EXPECT_THAT(notice(), testing::HasSubstr("Another running game"));
    // A save that takes the profile but fails is not said to save from then on.
    Service<Preferences>().SetString("Bulk", std::string(4 << 20, 'x'));
    ::close(other);
    EXPECT_FALSE(Service<Preferences>().Flush());
    RunSeconds(1);
    EXPECT_THAT(notice(), testing::HasSubstr("the save would be too large"));
    Service<Preferences>().DeleteKey("Bulk");

    // Nor where the profile cannot be locked at all.
    Stop();
    ProfileLock::LockFolder = [](int, int) { return errno = ENOLCK, -1; };
    const ScopeExit restore([] { ProfileLock::LockFolder = ::flock; });
    Relaunch("MainMenuScene");
    RunSeconds(15);
    EXPECT_THAT(notice(), testing::HasSubstr("cannot be locked (No locks available)"));
    Service<Preferences>().FlushFailed.Raise();
    EXPECT_THAT(notice(), testing::HasSubstr("cannot be locked"));

    // Nor when another game saved newer progress while this one could not; but only while that is so (see
    // EveryNoticeOfTheSaveSaysWhatTheDiskHoldsAndWhatThePlayerCanDo).
    SettingsService::NewerProgressKept().Raise();
    EXPECT_EQ(notice(), "") << "nothing gave way";
}

// A game waits for the profile while another holds it; the other then ends, having done one of the things that a game
// can do, and this one saves at its next travel. After each step the notice on show must be true of the disk, and say
// what the player can do: that nothing is saved only while the file is left as it is, that newer progress was kept
// only while the disk holds another game than this one's, and that this one saves only once its game lands on the disk.
TEST_F(MainMenuTest, EveryNoticeOfTheSaveSaysWhatTheDiskHoldsAndWhatThePlayerCanDo) {
    namespace fs = std::filesystem;
    using Json = nlohmann::json;
    const fs::path file = ProfileFile("preferences.json");
    const auto notice = [] { return At<Text>("_Cameras/StorageNotice/Message").Value; };
    const auto goldOnDisk = [&] {
        const Json json = Json::parse(ReadFile(file).value_or("{}"));
        if (!json.contains("MyCharacter"))
            return -1;
        const std::regex gold(R"("Gold":(\d+))");
        std::smatch found;
        const std::string hero = json["MyCharacter"].get<std::string>();
        return std::regex_search(hero, found, gold) ? std::stoi(found[1]) : -1;
    };
    const auto withGold = [](Json& json, int gold) {
        json["MyCharacter"] = std::regex_replace(json["MyCharacter"].get<std::string>(), std::regex(R"("Gold":\d+)"),
                                                 fmt::format("\"Gold\":{}", gold));
    };
    // What the other game leaves on the disk when it ends; whether that is progress that this one gives way to.
    const struct {
        const char* What;
        std::function<void(Json&)> Leaves;
        bool GivesWay;
    } others[] = {
        {"nothing saved", nullptr, false},
        {"a setting changed", [](Json& json) { json["Settings_Volume"] = 0.25; }, false},
        {"newer progress", [&](Json& json) { withGold(json, 5'700); }, true},
        // It began a new game and quit in the opening scene: its save holds no progress, and nothing is lost.
        {"a new game, quit before its first save",
         [](Json& json) {
             for (auto member = json.begin(); member != json.end();)
                 member = member.key() == "Settings_Volume" || member.key() == "Language" ? std::next(member)
                                                                                          : json.erase(member);
         },
         false},
    };
    const std::string taken = "holds the save file now", inUse = "Another running game",
                      notSaved = "this game's is not saved", givenWay = "Continue in the main menu takes it up";
    // What the notice says of the disk, checked against it: this game's gold is there, or it is not.
    const auto checkNotice = [&](const char* step) {
        SCOPED_TRACE(step);
        const std::string shown = notice();
        const int gold = goldOnDisk();
        if (shown.find(taken) != std::string::npos) {
            EXPECT_EQ(gold, Hero().Gold()) << "said to save: " << shown;
        }
        if (shown.find(notSaved) != std::string::npos || shown.find(inUse) != std::string::npos) {
            EXPECT_NE(gold, Hero().Gold()) << "said not to save: " << shown;
        }
        if (shown.empty()) {
            EXPECT_EQ(gold, Hero().Gold()) << "progress not saved, and nothing said";
        }
    };
    // An advertisement may come between scenes; a player closes it.
    const auto continueGame = [this] {
        Play("wait 0.1");
        if (At("Services/Advertising/Card/Interstitial").IsActiveInHierarchy())
            Play("click Interstitial\nwait 0.1");
        Play("click ContinueButton\nuntil Village");
    };
    SaveProgressTwice();
    ASSERT_EQ(goldOnDisk(), Hero().Gold());
    Stop();
    const auto saved = ReadFile(file);
    for (const auto& other : others) {
        SCOPED_TRACE(other.What);
        WriteFileDurably(file, saved.value());
        const int held = ::open(Options.ProfileFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
        Relaunch("MainMenuScene");
        EXPECT_THAT(notice(), testing::HasSubstr(inUse));
        continueGame();
        Hero().AddGold(7);
        // More than the save holds, which a game that gives way must not keep.
        for (const auto& location : ZEFGameViewModel::Instance().GameMaps)
            location->IsEnabled = true;
        Play("travel Spaceship\nuntil Spaceship");
        checkNotice("a save while the other holds the profile");
        EXPECT_THAT(notice(), testing::HasSubstr(inUse));

        // The other ends, leaving this on the disk; this one saves at its next travel.
        if (other.Leaves)
            RewriteJsonFile(file, other.Leaves);
        const int othersGold = goldOnDisk();
        ::close(held);
        Hero().AddGold(5);
        Play("travel Village\nuntil Village");
        checkNotice("the first save once the other has ended");
        EXPECT_THAT(notice(), testing::HasSubstr(other.GivesWay ? givenWay : taken));
        EXPECT_EQ(goldOnDisk(), other.GivesWay ? othersGold : Hero().Gold());
        Hero().AddGold(5);
        Play("travel Spaceship\nuntil Spaceship");
        checkNotice("a later save");
        if (other.GivesWay) {
            // The way on that the notice names.
            Play("travel MainMenuScene\nuntil MainMenuScene\nwait 0.1");
            checkNotice("back in the menu");
            EXPECT_THAT(notice(), testing::HasSubstr(givenWay));
            const Json onDisk = Json::parse(ReadFile(file).value_or("{}"));
            continueGame();
            EXPECT_EQ(Hero().Gold(), othersGold);
            for (const auto& location : ZEFGameViewModel::Instance().GameMaps)
                EXPECT_EQ(location->IsEnabled(), onDisk.contains(location->Name())) << location->Name();
            EXPECT_EQ(notice(), "") << "no longer so";
            Hero().AddGold(3);
            Play("travel Spaceship\nuntil Spaceship");
            EXPECT_EQ(goldOnDisk(), othersGold + 3);
        }
        // What the disk holds is what the next start continues.
        const int last = goldOnDisk();
        Relaunch("MainMenuScene");
        continueGame();
        EXPECT_EQ(Hero().Gold(), last);
        Stop();
    }
}

TEST_F(MainMenuTest, WhatIsSaidOfTheSaveLiesUnderContinueAndCanBeRead) {
    Service<Screen>().SetSize(1024, 768);
    for (const auto& [language, notice] : {std::pair{"English", "DamagedSave"}, std::pair{"English", "OlderSave"},
                                           std::pair{"Spanish", "DamagedSave"}, std::pair{"Spanish", "OlderSave"}}) {
        SCOPED_TRACE(fmt::format("{} in {}", notice, language));
        Service<Localization>().SetCurrentLanguage(language);
        Part(std::string("Menu/Buttons/") + notice).SetActive(true);
        SettleUi();
        const UiTree tree = Service<UiSystem>().Tree();
        const auto place = [&](const std::string& path) { return tree.Find(Part("Menu/" + path))->Place.Bounds(); };
        const Rect shown = place(std::string("Buttons/") + notice);
        const Rect continueButton = place("Buttons/ContinueButton");
        EXPECT_GE(continueButton.Min.y, shown.Max.y) << "under it";
        EXPECT_LT(continueButton.Min.y - shown.Max.y, 0.25f * continueButton.Height()) << "close by";
        EXPECT_LT(std::abs(continueButton.Center().x - shown.Center().x), 0.1f * continueButton.Width());
        for (const char* other : {"Buttons/NewGameButton", "Buttons/SettingsButton", "Buttons/ExitButton",
                                  "AchievementsButton", "LeaderboardButton", "Tagline"})
            EXPECT_FALSE(shown.Overlaps(place(other))) << other;
        // On the screen, in pixels (the buttons' cells are 62 high); 13 was too small to read.
        Text& text = Part(std::string("Menu/Buttons/") + notice).RequireComponent<Text>();
        EXPECT_GE(text.Layout().FontSize() * continueButton.Height() / 62, 15) << "pixels";
        Part(std::string("Menu/Buttons/") + notice).SetActive(false);
    }
}

TEST_F(MainMenuTest, TheVolumeIsPendingUntilApplied) {
    Click("SettingsButton");
    Click("VolumeSlider");
    Click("Panel/CloseButton");
    EXPECT_FALSE(ShowsSettings());
    EXPECT_EQ(Service<Audio>().ListenerVolume(), 1);

    Click("SettingsButton");
    EXPECT_EQ(VolumeText(), "Volume: 50");
    Click("ApplyButton");
    Click("Panel/DefaultButton");
    EXPECT_EQ(VolumeText(), "Volume: 100");
    EXPECT_EQ(Service<Audio>().ListenerVolume(), 0.5f);
}

TEST_F(MainMenuTest, TheHudsSettingsShowAVolumeAppliedInTheMenu) {
    VisitVillageAndReturn();
    Play("click SettingsButton\nclick VolumeSlider\nclick ApplyButton\nclick Panel/CloseButton\nclick "
         "ContinueButton\nuntil Village");
    EXPECT_EQ(At<SettingsScreenView>("_Cameras/GUI Camera/HUD/Options").Model().Volume(), 0.5f);
}

TEST_F(MainMenuTest, AGamepadAloneChangesTheLanguageAndBacksOutLevelByLevel) {
    for (const Key key : {Key::PadDown, Key::PadA, Key::PadDown, Key::PadDown, Key::PadA, Key::PadDown, Key::PadA})
        Tap(key);
    EXPECT_EQ(Service<Localization>().CurrentLanguage(), "Spanish");
    EXPECT_EQ(VolumeText(), "Volumen: 100") << "the texts that code writes follow the choice at once too";
    for (const Key key : {Key::PadDown, Key::PadDown, Key::PadA})
        Tap(key);
    ASSERT_TRUE(Part("Controls").IsActive());

    Tap(Key::PadB);
    EXPECT_TRUE(ShowsSettings());
    EXPECT_EQ(SelectedName(), "ControlsButton");
    Tap(Key::PadB);
    EXPECT_FALSE(ShowsSettings());
    EXPECT_EQ(SelectedName(), "SettingsButton");
}

TEST_F(MainMenuTest, ASecondVisitHasOnlyItsOwnScreens) {
    Click("SettingsButton");
    Tap(Key::Escape);
    VisitVillageAndReturn();
    EXPECT_EQ(Service<Container>().Require<MainMenuRootViewModel>("MainMenuRoot").Screens.Count(), 2u);
    EXPECT_FALSE(ShowsSettings());
    Click("SettingsButton");
    EXPECT_TRUE(ShowsSettings());
}

TEST_F(MainMenuTest, AScreenListedLaterHasAViewUntilItIsTakenOff) {
    const auto views = [] { return At("MainMenuScene/Screens").GetComponentsInChildren<SettingsScreenView>(); };
    auto& screens = Service<Container>().Require<MainMenuRootViewModel>("MainMenuRoot").Screens;
    const auto added = Service<Container>().Create<SettingsScreenViewModel>();
    Click("SettingsButton");
    screens.Add(added);
    ASSERT_EQ(views().size(), 2u);
    EXPECT_TRUE(&views()[1]->Model() == added.get() && views()[1]->SettingsPanel->IsActive());
    screens.Remove(added);
    RunFrames();
    EXPECT_EQ(views().size(), 1u);
}

TEST_F(MainMenuTest, RightCanLeadFromTheLanguageDropdownIntoItsList) {
    Click("SettingsButton");
    auto& languages = Part("Settings/Panel/Language").RequireComponent<LanguagesDropdownList>();
    const Handle<Selectable>& right = languages.RequireComponent<Selectable>().SelectOnRight;
    languages.SetNavigation();
    EXPECT_FALSE(right);
    Click("Language");
    languages.SetNavigation();
    EXPECT_EQ(right->Object().Name(), "English");
}

TEST_F(MainMenuTest, ARowOfTheLevelListTravels) {
    WriteData("templates/Row.xml", R"(<Object template="Ui/ListRow"><ItemButtonSceneChanger/></Object>)");
    Load(
        R"(<Object name="Ui"><Canvas Order="5"/><Object template="Ui/List" ListView.Row="Row"><InitMapListView/></Object></Object>)");
    Play("wait 0.1\nclick Row5\nuntil Wreckage");
}

} // namespace
} // namespace zephyrant
