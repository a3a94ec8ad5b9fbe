/*
 * Drives the HUD of a launched arena with keys, gamepad, fingers, clicks and direct changes to the
 * hero, then reads back panels, pictures, texts and the time scale. Hero, services and game clock
 * are shared state that the tests reach through global accessors. Many checks come straight after
 * a change with no frame run, so they also demand that the HUD follows at once; where a frame is
 * run first, the effect is only asked for by then. The layout tests go through languages, screen
 * sizes and both button layouts, and compare areas taken from a fresh UI tree.
 */
#include "core/model/HudObjects.h"
#include "core/model/SceneFlowService.h"
#include "core/model/ScriptLocalization.h"
#include "core/model/SettingsService.h"
#include "core/view/AdvertisementRewards.h"
#include "core/view/GlobalGameService.h"
#include "creatures/model/EnemyController.h"
#include "creatures/model/MyCharacterViewModel.h"
#include "kits/localization/Localization.h"
#include "kits/widgets/GUIEffects.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "play/PlayTest.h"
#include "quests/model/QuestViewModel.h"
#include "support/Clicking.h"
#include "ui/hud/PropertiesHUDView.h"
#include "ui/hud/ZEFGameHUDView.h"

namespace zephyrant {
namespace {

using testing::ElementsAre;

class HudTest : public PlayTest {
protected:
    void SetUp() override {
        LaunchArena();
        SettleUi();
    }

    // The path is relative to the HUD object. Part("MedKit") gives the object itself, while
    // Part<Button>("MedKit") calls back with the default type and then asks that object for its
    // component.
    template <class T = SceneObject>
    static T& Part(const std::string& path) {
        if constexpr (std::same_as<T, SceneObject>)
            return At("_Cameras/GUI Camera/HUD/" + path);
        else
            return Part(path).RequireComponent<T>();
    }

    // The result follows the order of the list below, not the order in which the panels were
    // opened, and so must the ElementsAre expectations.
    static std::vector<std::string> OpenPanels() {
        std::vector<std::string> open;
        for (const char* panel :
             {"Controls", "Options/Panel", "Menu", "WorldMap", "Inventory", "AbilitiesMenu", "Quests", "Tutorial"})
            if (HudObjects::IsOpen(panel))
                open.push_back(panel);
        return open;
    }

    static bool IsPaused() { return GameClock().TimeScale() == 0; }

    /// How opaque a picture is drawn: its own alpha times what it takes from the objects that hold it.
    static float ShownAlpha(const Image& picture) {
        const UiTree tree = Service<UiSystem>().Tree();
        const UiNode* node = tree.Find(picture.Object());
        // A picture that has no node in the tree counts as invisible, the same as one with an
        // alpha of 0.
        return node ? node->Alpha * picture.Color.A : 0;
    }

    /// The on-screen buttons as they are laid out for fingers, or for keys, a gamepad and a mouse.
    static void UseLayout(bool isTouched) {
        // The layout is switched by feeding input of the wanted kind, not by a setting. The finger
        // is lifted again so that no press is left behind, and the UI is settled so that places
        // read afterwards belong to the new layout.
        const Vec2 middle = Canvas::ScreenPlace().Bounds().Center();
        if (isTouched) {
            Service<Input>().Devices().FeedPointer(1, middle, true);
            Service<Input>().Devices().FeedPointer(1, middle, false);
        } else {
            Service<Input>().Devices().FeedKeyTap(Key::LeftShift);
        }
        SettleUi();
    }

    static void Touch(int finger, const std::string& control, bool isDown) {
        // The place is looked up on every call, because a change of layout or screen size moves
        // the controls between a press and the next one.
        Service<Input>().Devices().FeedPointer(finger, PlaceOf(Part(control)).Bounds().Center(), isDown);
        SettleUi();
    }
};

TEST_F(HudTest, FingersWorkTheActions) {
    const Input& input = Service<Input>();
    // Read before the first touch, while the buttons still have their size for keys. The touch on
    // CharacterInfo then changes the layout without holding any of the action buttons used below.
    const float sizeForKeys = Part<UiRect>("Moves/RightButton").Size.x;
    Touch(0, "CharacterInfo", true);
    Touch(0, "CharacterInfo", false);
    EXPECT_GT(Part<UiRect>("Moves/RightButton").Size.x, sizeForKeys);

    Touch(0, "Moves/RightButton", true);
    Touch(1, "Abilities/AttackButton", true);
    EXPECT_EQ(input.GetAxis("Horizontal"), 1);
    EXPECT_TRUE(input.GetButton("Fire"));
    // Finger 0 still holds the right button here, so the axis must go from 1 to -1 and not to 0:
    // the later press wins. Lifting finger 1 ends Fire and leaves the movement of the other
    // fingers alone.
    Touch(2, "Moves/LeftButton", true);
    Touch(1, "Abilities/AttackButton", false);
    EXPECT_EQ(input.GetAxis("Horizontal"), -1);
    EXPECT_FALSE(input.GetButton("Fire"));

    ClickControl("JumpButton");
    EXPECT_TRUE(RunUntil([&] { return input.GetButtonDown("Jump"); }, 0.1)) << "a tap within one frame counts";
}

TEST_F(HudTest, EscapeOpensThePauseMenuAndThenClosesOnePanelAPress) {
    Tap(Key::Escape);
    EXPECT_TRUE(IsPaused() && Part("PauseText").IsActive());
    // Down and Enter work the pause menu by keys alone; the click after them opens Controls on
    // top, which gives three open panels to close one by one.
    for (const Key key : {Key::DownArrow, Key::Enter})
        Tap(key);
    Click("ControlsButton");
    EXPECT_THAT(OpenPanels(), ElementsAre("Controls", "Options/Panel", "Menu"));

    Tap(Key::Escape);
    EXPECT_THAT(OpenPanels(), ElementsAre("Options/Panel", "Menu"));
    Tap(Key::Escape);
    EXPECT_THAT(OpenPanels(), ElementsAre("Menu"));
    // Closing a panel gives the selection back to the button in the menu below, so that keys and
    // gamepad can go on from there.
    EXPECT_EQ(SelectedName(), "OptionsButton");
    Tap(Key::Escape);
    // The negated "or" asks for both at once: the clock runs and the pause text is gone.
    EXPECT_FALSE(IsPaused() || Part("PauseText").IsActive());
    EXPECT_EQ(SelectedName(), "");

    Tap(Key::Escape);
    Click("TutorialButton");
    // The tutorial takes the place of the menu instead of lying over it, and the pause must hold
    // through the exchange.
    EXPECT_THAT(OpenPanels(), ElementsAre("Tutorial"));
    EXPECT_TRUE(IsPaused());
}

TEST_F(HudTest, AnyOpenPanelPausesAndCancelClosesThemInOrder) {
    // The panels are opened directly and not from the menu, so the pause has to come from their
    // being open. One frame is run for the HUD to notice them.
    HudObjects::Open("Quests");
    HudObjects::Open("Inventory");
    RunFrames();
    EXPECT_TRUE(IsPaused());
    EXPECT_EQ(SelectedName(), "MenuButton");
    // Inventory goes first and Quests stays. The pause may end only with the last open panel,
    // hence the check after each press.
    Tap(Key::PadB);
    EXPECT_THAT(OpenPanels(), ElementsAre("Quests"));
    EXPECT_TRUE(IsPaused());
    Tap(Key::PadB);
    EXPECT_FALSE(IsPaused());

    // With no panel open, running frames brings the scale back to 1. A slower scale set from
    // elsewhere therefore does not last.
    GameClock().SetTimeScale(0.5f);
    RunFrames();
    EXPECT_EQ(GameClock().TimeScale(), 1);
}

TEST_F(HudTest, TheMenuBarAndItsKeysActAsTabs) {
    Tap(Key::I);
    EXPECT_THAT(OpenPanels(), ElementsAre("Inventory"));
    // Opening one tab closes the other, so the list holds one name and not two. The key of the
    // open tab then closes it, which ends the pause.
    Click("AbilitiesButton");
    EXPECT_THAT(OpenPanels(), ElementsAre("AbilitiesMenu"));
    Tap(Key::K);
    EXPECT_FALSE(IsPaused());

    // Start opens the pause menu, the two Ups leave it for the bar, the two Rights move along the
    // bar and A presses the button reached. The sequence depends on the order of the buttons, so
    // adding or moving one changes the presses needed.
    for (const Key key : {Key::PadStart, Key::PadUp, Key::PadUp, Key::PadRight, Key::PadRight, Key::PadA})
        Tap(key);
    EXPECT_THAT(OpenPanels(), ElementsAre("Quests")) << "the bar is reached from the pause menu";
}

TEST_F(HudTest, TheMapIsShutInTheWreckageUntilTheFirstQuestIsDone) {
    Play("travel Wreckage\nuntil Wreckage");
    Tap(Key::M);
    EXPECT_THAT(OpenPanels(), ElementsAre());
    QuestViewModel& quest = *Game().Quests[0];
    // How many times the condition must be executed is left to the quest, so the loop asks after
    // each one and does not count.
    while (!quest.Finished())
        quest.CompleteCondition.Execute();
    SceneFlowService::UnlockScene("Village");
    Click("PortalButton");
    // Opening the map also selects a place on it, so that it can be used without a pointer.
    EXPECT_EQ(SelectedName(), "Village");
}

TEST_F(HudTest, TheMapTravelsToUnlockedPlacesOnly) {
    Play("travel Village\nuntil Village\nwait 2\nclick PortalButton\nwait 0.5");
    EXPECT_TRUE(Part("WorldMap/Content/WorldMapContent/Village/Here").IsActive());
    // Clicking a place that is still locked throws, which is how the test sees that it cannot be
    // used.
    EXPECT_THROW(Click("Lair"), std::runtime_error);
    // The unlocker names the scene "lair" and the map is clicked at "Lair", so the match must not
    // depend on case. Here the click on the lever's own button does the unlocking.
    Load(
        R"(<Object name="Lever"><MapUnlocker SceneName="lair" IsActiveObject="false"/><Button OnClick="Unlock"/></Object>)");
    At<Button>("Lever").Activate();
    // The map was open when the place was clicked, so the pause it caused must be gone after the
    // arrival.
    Play("click Lair\nuntil Lair\nwait 0.1");
    EXPECT_FALSE(IsPaused());
}

// The notice over the hero is seen at once, and the place can be chosen again once it can be loaded.
TEST_F(HudTest, APlaceOnTheMapThatCannotBeLoadedIsRefusedInSightAndStaysOnTheMap) {
    // Kept before the first round removes the file, both to cut it in half in the second round and
    // to put it back whole at the end.
    const std::string level = ReadFile(DataPath("levels/Lair.tmx")).value();
    SceneFlowService::UnlockScene("Lair");
    // Two ways to fail: first the level file is missing, then it is there but breaks off in the
    // middle.
    for (const bool isDeleted : {true, false}) {
        if (isDeleted)
            RemoveData("levels/Lair.tmx");
        else
            WriteData("levels/Lair.tmx", level.substr(0, level.size() / 2));
        // Each round opens the map and clicks the place anew, so the second round also shows that
        // the first refusal left the place usable.
        Play("wait 2\nclick PortalButton\nwait 0.5\nclick Lair\nwait 0.5");
        EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("\"Lair\" cannot be loaded"))) << isDeleted;
        EXPECT_THAT(OpenPanels(), ElementsAre()) << isDeleted;
        EXPECT_FALSE(IsPaused()) << isDeleted;
    }
    // With the whole level back, the same clicks must lead to the scene; "until Lair" waits for
    // the arrival.
    WriteData("levels/Lair.tmx", level);
    Play("wait 2\nclick PortalButton\nwait 0.5\nclick Lair\nuntil Lair");
}

TEST_F(HudTest, UsingAnUnlockerOpensItsPlaceOnTheMap) {
    // Unlike the lever that is worked by a click, this one has a trigger box and no button:
    // pressing Use is what unlocks the place.
    Load(
        R"(<Object name="Lever" position="10,3"><BoxCollider Size="1" IsTrigger="true"/><MapUnlocker SceneName="Lair"/></Object>)");
    Play("wait 0.2\npress Use\nwait 0.2\nclick PortalButton\nwait 0.1");
    EXPECT_TRUE(Part<Button>("WorldMap/Content/WorldMapContent/Lair").Interactable);
}

TEST_F(HudTest, AMapButtonFollowsItsPlaceAsItsSceneValuesSay) {
    // Each row is a button with its view and whether it can be used before and after its scene is
    // unlocked. The first two follow the unlocking, the one with IsEnabled unbound stays unusable
    // even then, and the one that overrides its view model is usable from the start.
    const struct {
        const char* Place;
        const char* View;
        bool UsableAtOnce;
        bool UsableOnceUnlocked;
    } buttons[] = {
        {"Lair", "<GameMapView/>", false, true},
        {"Deep jungle", R"(<GameMapView OnlyWhenChanged="IsEnabled"/>)", false, true},
        {"Toxic passage", R"(<GameMapView Unbound="IsEnabled"/>)", false, false},
        {"LostTemple",
         R"(<GameMapView OverrideViewModel="true"><Initial Name="LostTemple" IsEnabled="true"/></GameMapView>)", true,
         true},
    };
    std::string objects;
    // The place serves twice, as the name of the object, by which At finds it later, and as the
    // scene that the button leads to.
    for (const auto& button : buttons)
        objects += fmt::format(R"(<Object name="{0}"><Button/><SceneChanger SceneNameToLoad="{0}"/>{1}</Object>)",
                               button.Place, button.View);
    Load(objects);
    RunFrames();
    for (const auto& button : buttons)
        EXPECT_EQ(At<Button>(button.Place).Interactable, button.UsableAtOnce) << button.Place;
    // Every scene is unlocked before the first check and no frame is run in between, so the
    // buttons must follow the unlocking itself.
    for (const auto& button : buttons)
        SceneFlowService::UnlockScene(button.Place);
    for (const auto& button : buttons)
        EXPECT_EQ(At<Button>(button.Place).Interactable, button.UsableOnceUnlocked) << button.Place;
}

TEST_F(HudTest, ANewSceneFadesIn) {
    // The reference is held across the travel, so this object has to outlive the change of scene.
    const Image& veil = At<Image>("_Cameras/SceneFade");
    Play("travel Village\nuntil Village");
    // Read right on arrival, when the veil must still be nearly opaque; half a second later it
    // must be switched off altogether.
    EXPECT_TRUE(veil.IsEnabled() && veil.Color.A > 0.9f);
    RunSeconds(0.5);
    EXPECT_FALSE(veil.IsEnabled());
}

TEST_F(HudTest, BarsFollowTheHeroDownToZero) {
    const auto fill = [](const std::string& bar) { return Part<Image>("CharacterInfo/" + bar + "/Fill").FillAmount; };
    Hero().Energy = Hero().Stats().MaxEnergy() / 2;
    EXPECT_NEAR(fill("EnergyBar"), 0.5f, 0.02f);
    Hero().Health = 0;
    // An empty bar stands at 0.01, not at 0; the same floor returns in the other checks of bars
    // here.
    EXPECT_EQ(fill("HealthBar"), 0.01f);

    // The bar shows the share of the current level: (150 - 100) / (300 - 100) = 0.25. The text
    // beside it shows the full 150.
    Hero().ExperienceToPreviousLevel = 100;
    Hero().ExperienceToNextLevel = 300;
    Hero().Experience = 150;
    EXPECT_EQ(fill("ExperienceBar"), 0.25f);
    EXPECT_EQ(Part<Text>("CharacterInfo/ScoreText").Value, "150");
    // Both ends of the level are now 100, a span of zero. The bar must show its floor and not the
    // result of a division by zero.
    Hero().ExperienceToNextLevel = 100;
    EXPECT_EQ(fill("ExperienceBar"), 0.01f);
}

TEST_F(HudTest, TheExperienceBarFillsFromTheStartOfTheLevel) {
    // The rows fit together: 174 is half of 348, where level 2 begins, and 755 is midway between
    // 348 and 1162, where level 3 begins. Filling from zero instead would give 755 / 1162, about
    // 0.65, in the third row.
    const struct {
        int Level;
        int Experience;
        float Fill;
    } cases[] = {{1, 0, 0.01f}, {1, 174, 0.5f}, {2, 755, 0.5f}, {3, 1162, 0.01f}};
    for (const auto& [level, experience, fill] : cases) {
        SCOPED_TRACE(level);
        Hero().Level = level;
        Hero().Experience = experience;
        EXPECT_EQ(Part<Image>("CharacterInfo/ExperienceBar/Fill").FillAmount, fill);
    }
}

TEST_F(HudTest, TheLastTargetIsShownUntilItFalls) {
    // The health is taken from the computed maximum, so it has to be set after MaxHealth; the
    // enemy then starts with a full bar.
    const auto enemy = [](int experienceBonus) {
        auto made = EnemyController::Instance().Create();
        made->CreatureProperties()->MaxHealth = 400;
        made->ExperienceBonus = experienceBonus;
        made->Health = made->Stats().MaxHealth();
        return made;
    };
    // The two bonuses lie on either side of the step at which the bar grows: 999 gives a scale of
    // 0.5, and 1000 gives 0.75.
    const auto grunt = enemy(999), boss = enemy(1000);
    const SceneObject& bar = Part("LastTarget/EnemyHealth");
    const Image& fill = Part<Image>("LastTarget/EnemyHealth/Fill");
    EXPECT_FALSE(bar.IsActive());

    Hero().LastTarget = grunt;
    // One point is far less than a hundredth of the full health, so the fill stops at its floor
    // while the target still stands.
    grunt->Health = 1;
    EXPECT_EQ(bar.LocalScale().x, 0.5f);
    EXPECT_EQ(fill.FillAmount, 0.01f);
    Hero().LastTarget = boss;
    // The grunt falls after the boss has become the target. The bar must ignore this and stay up,
    // full, for the boss.
    grunt->Health = 0;
    EXPECT_TRUE(bar.IsActive());
    EXPECT_EQ(bar.LocalScale().x, 0.75f);
    EXPECT_EQ(fill.FillAmount, 1);
    // Neither the Immortal state nor naming the same target a second time may keep the bar up once
    // the health is 0.
    boss->CreatureState = CreatureState::Immortal;
    Hero().LastTarget = boss;
    boss->Health = 0;
    EXPECT_FALSE(bar.IsActive());
}

TEST_F(HudTest, TheGoldCounterIsFreshWheneverTheHudIsShown) {
    const Text& gold = Part<Text>("Resources/Gold");
    Hero().AddGold(120);
    EXPECT_EQ(gold.Value, "120");
    // The purse is emptied while the HUD camera is off. The text is read right after the camera
    // returns, so showing the HUD must itself bring the number up to date.
    HudObjects::ShowCamera(false);
    SettingsService::ClearGame();
    HudObjects::ShowCamera(true);
    EXPECT_EQ(gold.Value, "0");
}

TEST_F(HudTest, TheGoldCounterShowsEveryChangeOfThePurseAtOnce) {
    const Text& gold = Part<Text>("Resources/Gold");
    // The changes add up from one pair to the next, so the checks compare with the hero's present
    // gold and not with fixed amounts. A new way needs only a row here.
    const struct {
        const char* Way;
        std::function<void()> Change;
    } ways[] = {
        {"a pick-up", [] { Hero().AddGold(120); }},
        {"a payment", [] { Hero().AddGold(-45); }},
        {"the god mode", [this] { Play("console IDDQD"); }},
        {"a stack from the console", [this] { Play("console CREATEITEM Gold 500"); }},
        {"a new game", [] { SettingsService::ClearGame(); }},
        {"a save loaded",
         [] {
             // The save holds the purse with the 77, and the 1000 that follow are undone by
             // loading, so the text must go down with the loaded purse. A failed ASSERT leaves
             // only this lambda; the loops go on.
             Hero().AddGold(77);
             Game().IsTutorialCompleted = true;
             SettingsService::SaveGame();
             Hero().AddGold(1000);
             ASSERT_TRUE(SettingsService::LoadGame());
         }},
        {"a purse written directly", [] { Hero().GameResources()->Gold = 31; }},
    };
    // Each way, and then each way after every other, with no frame in between.
    for (const auto& first : ways) {
        // Seven ways give 49 ordered pairs, each way after itself included. This finds a way that
        // cuts the counter off from the purse, which shows only at the next change.
        for (const auto& then : ways) {
            SCOPED_TRACE(fmt::format("{}, then {}", first.Way, then.Way));
            first.Change();
            EXPECT_EQ(gold.Value, std::to_string(Hero().Gold()));
            then.Change();
            EXPECT_EQ(gold.Value, std::to_string(Hero().Gold()));
        }
    }
}

TEST_F(HudTest, TheStatsPanelIsLive) {
    Load(R"(<Object template="Hud/Stats"/>)");
    // The panel is bound once; the two properties are changed after that, so the texts must follow
    // the change and not the moment of binding.
    At<PropertiesHUDView>("Stats").SetViewModel(Hero().CreaturePropertiesComputed());
    Hero().CreatureProperties()->LifeSteal = 0.05f;
    Hero().CreatureProperties()->Defence = 1000;
    // The property is a fraction and the text a percentage: 0.05 becomes "5 %".
    EXPECT_EQ(At<Text>("Stats/LifeSteal/Value").Value, "5 %");
    // Compared with the computed defence, which need not be the 1000 written to the property.
    EXPECT_EQ(At<Text>("Stats/Defence/Value").Value, std::to_string(Hero().Stats().Defence()));
    EXPECT_EQ(At<Text>("Stats/Defence/Key").Value, "Defence");
    // Sets the size at which one key is laid out against the declared size of another, so a key
    // that is shrunk to fit fails here.
    EXPECT_EQ(At<Text>("Stats/Defence/Key").Layout().FontSize(), At<Text>("Stats/CriticalDamage/Key").Size);
}

TEST_F(HudTest, AnAbilityPictureFadesInOnScreenByTheWallClockAndItsButtonByGameTime) {
    // The same ability in the first slot and in the fourth, which no action uses.
    Hero().Ability4 = Hero().Ability1();
    // Both arrays keep the same order, first slot and then fourth, so one index stands for a slot
    // in all the loops below.
    const std::array pictures{&Part<Image>("Abilities/Ability1Button/Picture"),
                              &Part<Image>("Abilities/Ability4Button/Picture")};
    const std::array buttons{&Part<Button>("Abilities/Ability1Button"), &Part<Button>("Abilities/Ability4Button")};
    const CreatureAbilityViewModel& ability = *Hero().Ability1();
    const float reloadTime = ability.Descriptor().ReloadTime;
    // No ability was put into the second slot, and its button cannot be used.
    EXPECT_FALSE(Part<Button>("Abilities/Ability2Button").Interactable);
    std::array<float, 2> solid{};
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(pictures[i]->Sprite.Id(), "PowerShot");
        // The opacity at rest is the measure for the later checks. Dividing by it cancels whatever
        // the objects around a picture take from its alpha.
        solid[i] = ShownAlpha(*pictures[i]);
        EXPECT_GT(solid[i], 0.5f);
    }

    Click("Ability1Button");
    // The open menu stops game time while the wall clock runs on, which sets the two apart for the
    // rest of the test.
    HudObjects::Open("Menu");
    RunSeconds(reloadTime / 2);
    // Measured and not taken as half the reload time, because the frames that were run need not
    // add up to exactly that. The picture should stand near 0.5 of its full opacity.
    const std::chrono::duration<float> sinceUse = GameClock().WallTime() - ability.LastExecuteTime();
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_NEAR(ShownAlpha(*pictures[i]) / solid[i], sinceUse.count() / reloadTime, 0.02f) << i;
        EXPECT_FALSE(buttons[i]->Interactable) << i;
    }
    // One and a half reload times have now passed by the wall clock and hardly any by game time:
    // the pictures are solid again and the buttons still off.
    RunSeconds(reloadTime);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_FLOAT_EQ(ShownAlpha(*pictures[i]), solid[i]) << "still paused, so the button is not back: " << i;
        EXPECT_FALSE(buttons[i]->Interactable) << i;
    }
    // Closes the menu, so that game time runs on and the reload can end for the buttons too.
    Play("press UICancel");
    EXPECT_TRUE(RunUntil([&] { return buttons[0]->Interactable && buttons[1]->Interactable; }));

    Hero().IsAbilitiesEnabled = false;
    RunFrames();
    // Abilities that are switched off show as half grey at full alpha, which tells them from one
    // that is reloading and is drawn fainter.
    for (const Image* picture : pictures)
        EXPECT_EQ(picture->Color, (Color{0.5f, 0.5f, 0.5f, 1}));
}

TEST_F(HudTest, TheFourAbilitySlotsLieApartFromEachOtherAndFromTheOtherButtonsByTouchOrByKeys) {
    // A button with what it shows of itself: its key cap, in any language and at any shape of screen.
    const auto drawnArea = [](const UiTree& tree, const SceneObject& button) {
        // Starts from the button's own place and grows to hold each visible part inside it. Images
        // without a sprite or with no alpha, and empty texts, draw nothing and do not count.
        Rect area = tree.Find(button)->Place.Bounds();
        for (const UiNode& node : tree.Nodes()) {
            const auto* image = node.Object->GetComponent<Image>();
            const auto* text = node.Object->GetComponent<Text>();
            if (node.Alpha > 0 && node.Object->IsWithin(button) &&
                ((image && image->Sprite && image->Color.A > 0) || (text && !text->Value.empty())))
                area = {glm::min(area.Min, node.Place.Bounds().Min), glm::max(area.Max, node.Place.Bounds().Max)};
        }
        return area;
    };
    for (const char* language : {"English", "Spanish"}) {
        Service<Localization>().SetCurrentLanguage(language);
        for (const glm::ivec2 size : {glm::ivec2(1024, 768), glm::ivec2(1280, 720), glm::ivec2(2560, 1080)}) {
            Service<Screen>().SetSize(size.x, size.y);
            const Rect screen = Canvas::ScreenPlace().Bounds();
            for (const bool isTouched : {true, false}) {
                SCOPED_TRACE(fmt::format("{} at {}x{}{}", language, size.x, size.y, isTouched ? " by touch" : ""));
                UseLayout(isTouched);
                // Taken after the language, the size and the layout are set, since the tree holds
                // the places of the moment; one from an earlier round would be out of date.
                const UiTree tree = Service<UiSystem>().Tree();
                std::vector<std::pair<std::string, Rect>> shown;
                for (const char* button :
                     {"Abilities/Ability1Button", "Abilities/Ability2Button", "Abilities/Ability3Button",
                      "Abilities/Ability4Button", "Abilities/AttackButton", "Abilities/JumpButton", "MedKit",
                      "Moves/ActionButton"}) {
                    const UiNode* node = tree.Find(Part(button));
                    // An ASSERT, because drawnArea uses the node of the button without looking
                    // whether there is one.
                    ASSERT_TRUE(node && node->Alpha > 0) << button;
                    const Rect place = drawnArea(tree, Part(button));
                    // The part of the area that lies on the screen equals the area only when
                    // nothing sticks out.
                    EXPECT_EQ(screen.Intersection(place), place) << button;
                    // Each button is compared with those before it, so the eight of them make 28
                    // pairs, each looked at once. The button is added only afterwards and never
                    // meets itself.
                    for (const auto& [other, otherPlace] : shown)
                        EXPECT_FALSE(place.Overlaps(otherPlace)) << button << " and " << other;
                    shown.emplace_back(button, place);
                }
            }
        }
    }
}

/// What the HUD draws outside its panels, as the screen shows it now.
struct HudPicture {
    struct Drawn {
        std::string Path;
        Rect Area;
    };
    /// Every visible part of a control, its key cap among them.
    std::vector<Drawn> Controls;
    /// Every text that is no part of a control.
    std::vector<Drawn> Texts;

    // Sorts the visible nodes under the HUD into two lists in one pass. The areas are copied at
    // that moment, so a new picture is needed after each change of text, size or layout.
    explicit HudPicture(const SceneObject& hud) {
        const UiTree tree = Service<UiSystem>().Tree();
        for (const UiNode& node : tree.Nodes()) {
            const SceneObject& object = *node.Object;
            if (node.Alpha <= 0 || !object.IsWithin(hud))
                continue;
            auto* text = object.GetComponent<Text>();
            const bool showsText = text && !text->Value.empty();
            // The search upwards makes a text inside a button part of that button, so its own
            // caption is never reported as covering it.
            if (const auto* control = object.GetComponentInParent<Selectable>()) {
                const auto* image = object.GetComponent<Image>();
                // The node of the control itself counts even when it draws nothing; the parts
                // inside it count only when they show something. All are listed under the path of
                // the control, which is what a fault should name.
                if (showsText || object.GetComponent<Selectable>() || (image && image->Sprite && image->Color.A > 0))
                    Controls.push_back({control->Object().Path(), node.Place.Bounds()});
            } else if (showsText) {
                // The area of the drawn text, not of its box: a short text in a wide box covers
                // only what it fills.
                Texts.push_back({object.Path(), node.Place.ToScreen.Bounds(text->DrawnArea(node.Place.Size))});
            }
        }
    }
};

TEST_F(HudTest, NoTextOfTheHudCoversAControlAtAnyShapeOfScreenInAnyLanguageOrLayout) {
    // Every text that the message line shows, the longest in any language among them.
    constexpr std::array messages{ScriptLocalization::Tutorial::MoveTutorial,
                                  ScriptLocalization::Tutorial::JumpTutorial,
                                  ScriptLocalization::Tutorial::LootTutorial,
                                  ScriptLocalization::Tutorial::InventoryTutorial,
                                  ScriptLocalization::Tutorial::SelectWeaponTutorial,
                                  ScriptLocalization::Tutorial::EquipmentTutorial,
                                  ScriptLocalization::Tutorial::OpenAbilitiesTutorial,
                                  ScriptLocalization::Tutorial::BuyAbilitiesTutorial,
                                  ScriptLocalization::Tutorial::SelectAbilitiesTutorial,
                                  ScriptLocalization::Tutorial::CombatTutorial,
                                  ScriptLocalization::Tutorial::HealTutorial,
                                  ScriptLocalization::Tutorial::OpenQuestLogTutorial,
                                  ScriptLocalization::Tutorial::TalkTutorial,
                                  ScriptLocalization::Tutorial::OpenGameMapTutorial,
                                  ScriptLocalization::Tutorial::TravelTutorial,
                                  ScriptLocalization::GUI::DefeatAllMonsters,
                                  ScriptLocalization::GUI::FindBossPortal};
    // From 4:3 to a little beyond 21:9, at two heights.
    std::vector<glm::ivec2> screens;
    // Twelve steps make 13 shapes, both ends included. At a height of 768 they run from 1024 wide
    // (768 * 4 / 3) to 1843 (768 * 2.4, rounded). With two heights and the three sizes added below
    // there are 29 screens.
    constexpr int Shapes = 12;
    for (const int height : {768, 1080})
        for (int shape = 0; shape <= Shapes; ++shape)
            screens.emplace_back(std::lround(height * (4.0 / 3 + shape * (2.4 - 4.0 / 3) / Shapes)), height);
    screens.insert(screens.end(), {{1280, 720}, {1024, 768}, {2560, 1080}});

    const SceneObject& hud = At("_Cameras/GUI Camera/HUD");
    Hero().Level = 88; // the widest numbers beside the bars
    const auto target = EnemyController::Instance().Create();
    std::vector<std::string> faults;
    for (const Language& language : Service<Localization>().Languages()) {
        Service<Localization>().SetCurrentLanguage(language.Name);
        // With the longest name that the bar of the last target shows.
        std::string longest;
        // The names are measured in the current language, so the search has to follow
        // SetCurrentLanguage and be done again for each language.
        for (const auto& [name, row] : EnemyController::Instance().Descriptors())
            if (ScriptLocalization::Get("Enemies/" + name).size() >
                ScriptLocalization::Get("Enemies/" + longest).size())
                longest = name;
        target->Name = longest;
        // Above 0, because the bar of a fallen target is hidden and its name would be missing from
        // the picture.
        target->Health = 1;
        Hero().LastTarget = target;
        for (const bool isTouched : {true, false}) {
            UseLayout(isTouched);
            for (const glm::ivec2 size : screens) {
                Service<Screen>().SetSize(size.x, size.y);
                const Rect screen = Canvas::ScreenPlace().Bounds();
                for (const ScriptLocalization::Term message : messages) {
                    // Set before the picture is taken, for each of the 17 messages. With 29
                    // screens and two layouts, that makes 986 pictures per language.
                    GlobalGameService::SetText(message());
                    const HudPicture picture(hud);
                    // If these texts were not drawn, the checks below would pass without having
                    // looked at them, so the test stops here instead.
                    for (const char* shown : {"SurvivalTimer", "EnemyName"})
                        ASSERT_TRUE(std::ranges::any_of(picture.Texts, [&](const auto& text) {
                            return text.Path.ends_with(shown);
                        })) << shown;
                    for (const auto& [path, area] : picture.Texts) {
                        // Faults are gathered and not reported one by one, since a single
                        // misplaced text can fail in hundreds of combinations.
                        const auto fault = [&](std::string_view what) {
                            faults.push_back(fmt::format("{} {} with {} in {} at {}x{} {}", path, what, message.Key,
                                                         language.Name, size.x, size.y,
                                                         isTouched ? "by touch" : "by keys"));
                        };
                        if (screen.Intersection(area) != area)
                            fault("leaves the screen");
                        for (const auto& control : picture.Controls)
                            if (area.Overlaps(control.Area))
                                fault("covers " + control.Path);
                    }
                }
            }
        }
    }
    // Keeps the message short. The min matters: a plain resize to 12 would fill a shorter list
    // with empty strings, and the test would fail with no fault found.
    faults.resize(std::min<std::size_t>(faults.size(), 12));
    EXPECT_THAT(faults, testing::IsEmpty());
}

TEST_F(HudTest, TheRingThatPointsOutAControlStaysWholeOnTheScreen) {
    std::vector<SceneObject*> controls;
    for (SceneObject* object : At("_Cameras/GUI Camera/HUD").Subtree(false))
        if (object->GetComponent<Selectable>()) {
            // The effect goes on every control and stays there for all sizes and layouts. Scaling
            // and rotation are both on, so the area of the ring changes over time and one frame
            // would not be enough.
            object->AddComponent<GUIEffects>([](GUIEffects& effect) {
                effect.IgnoreTimeScale = effect.IsClickable = effect.IsDestroyOnDismiss = true;
                effect.IsPopUp = effect.IsBounceBackScaleEffect = true;
                effect.IsRotation = effect.IsContinuosRotation = effect.AxisZ = true;
            });
            controls.push_back(object);
        }
    // Guards against a HUD in which few or no controls are found, where the loops below would have
    // nothing to fail on.
    ASSERT_GT(controls.size(), 15U);
    std::vector<std::string> faults;
    for (const glm::ivec2 size : {glm::ivec2(1024, 768), glm::ivec2(1280, 720), glm::ivec2(2560, 1080)}) {
        Service<Screen>().SetSize(size.x, size.y);
        const Rect screen = Canvas::ScreenPlace().Bounds();
        for (const bool isTouched : {true, false}) {
            UseLayout(isTouched);
            for (int frame = 0; frame < 60; ++frame) { // more than a beat
                RunFrames();
                // Taken again in every frame, after it has run, so that the node and the ring
                // belong to the same moment.
                const UiTree tree = Service<UiSystem>().Tree();
                for (const SceneObject* control : controls) {
                    const UiNode* node = tree.Find(*control);
                    // The area is worked out from the place of the control and then brought to the
                    // screen, where it can be compared with the bounds of the screen.
                    const Rect ring =
                        node->Place.ToScreen.Bounds(control->RequireComponent<GUIEffects>().RingArea(node->Place));
                    constexpr float Rounding = 0.01f; // of a pixel
                    // For an upright rectangle it is enough that the lowest and the highest corner
                    // lie inside.
                    if (!screen.Expanded(Rounding).Contains(ring.Min) || !screen.Expanded(Rounding).Contains(ring.Max))
                        faults.push_back(fmt::format("{} at {}x{} {}", control->Path(), size.x, size.y,
                                                     isTouched ? "by touch" : "by keys"));
                }
            }
        }
    }
    // One control can fail in each of the 60 frames with the same words. unique drops only equal
    // neighbours, so the list is sorted first, and each fault is then named once.
    std::ranges::sort(faults);
    faults.erase(std::ranges::unique(faults).begin(), faults.end());
    EXPECT_THAT(faults, testing::IsEmpty());
}

TEST_F(HudTest, ThePrizeWheelHoldsTheGameIsSpunByKeyAndPaysTheFieldItShows) {
    AdvertisementRewards::ShowPrizeWheel();
    RunSeconds(0.5);
    EXPECT_TRUE(IsPaused());
    // The inventory key must do nothing while the wheel is shown: an inventory opened by it would
    // keep the game paused, and the wait below would fail. Enter is what spins the wheel.
    Tap(Key::I);
    Tap(Key::Enter);
    ASSERT_TRUE(RunUntil([] { return !HudObjects::IsOpen("PrizeWheel") && !IsPaused(); }));
    // The whole purse is taken as the prize, so the hero must have no gold before the spin.
    const std::string paid = fmt::format("$ {}", Hero().Gold());
    std::vector<std::string> atTheTop;
    for (SceneObject* field : Part("PrizeWheel/Disc").Children()) {
        const std::string& shown = field->GetComponentInChildren<Text>()->Value;
        // Picks the field whose own upward axis points almost straight up after the spin. For a
        // field without scaling, 0.9 is the cosine of about 26 degrees.
        if (field->LocalToWorld().Y.y > 0.9f)
            atTheTop.push_back(shown);
        else
            EXPECT_NE(shown, paid);
    }
    // Exactly one field may be at the top, and it shows what was paid. The other fields were
    // checked to show different amounts, so the match cannot come from a prize that the disc holds
    // twice.
    EXPECT_THAT(atTheTop, ElementsAre(paid));
}

} // namespace
} // namespace zephyrant
