/*
 * Checks in the running game which parts of the interface may lie over one another. One kind of
 * check compares rectangles taken from the UI tree and wants them apart; the other draws a frame,
 * hides the lower thing, draws again and wants no pixel within its area to change. A test launches
 * a scene at a given size, brings up what it is about by clicks or raised events, and then
 * measures. Hiding is undone straight after the second picture, so several checks can follow one
 * another in the same launch.
 */
#include "core/model/ScriptLocalization.h"
#include "creatures/model/EnemyController.h"
#include "kits/localization/Localization.h"
#include "platform/base/Strings.h"
#include "platform/device/Preferences.h"
#include "platform/online/LocalGamesService.h"
#include "platform/render/Screen.h"
#include "platform/scenery/Scenery.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiTree.h"
#include "play/ClickingThrough.h"
#include "services/games/Achievement.h"
#include "services/games/AchievementsServiceManager.h"
#include "support/Drawing.h"

namespace zephyrant {
namespace {

// The ratio of width to height runs from 1.33 (1024 by 768) to 2.39 (3440 by 1440), so that
// layouts are tried on narrow and on very wide screens.
constexpr glm::ivec2 ScreenSizes[] = {{1024, 768}, {1280, 720}, {1920, 1200}, {2560, 1080}, {3440, 1440}};

/// The pixels of one picture that differ from another's, within an area.
std::vector<Vec2> Differences(const Screenshot& one, const Screenshot& other, const Rect& area) {
    std::vector<Vec2> found;
    // Clipped to the first picture only. The other is indexed by its own width but not checked for
    // size, so it has to be at least as large.
    const Rect within = area.Intersection({Vec2(0), Vec2(one.Width, one.Height)});
    // Rows run from top to bottom and both limits are cut to whole pixels: an area from 10.6 to
    // 20.9 covers 10 to 19. The differences of the first three channels are summed and must exceed
    // 6, so a pixel off by 2 in each is still the same, while one off by 7 in a single channel is
    // found.
    for (int y = static_cast<int>(within.Min.y); y < static_cast<int>(within.Max.y); ++y)
        for (int x = static_cast<int>(within.Min.x); x < static_cast<int>(within.Max.x); ++x)
            if (const auto& a = one.Pixels[static_cast<std::size_t>(y * one.Width + x)],
                &b = other.Pixels[static_cast<std::size_t>(y * other.Width + x)];
                std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) > 6)
                found.emplace_back(x, y);
    return found;
}

std::string Described(const Rect& area) {
    return fmt::format("({}, {}) to ({}, {})", area.Min.x, area.Min.y, area.Max.x, area.Max.y);
}

// The smallest box around the points, which must not be empty, since the first one is read
// unasked. Callers test for that before they call.
Rect BoundsOf(const std::vector<Vec2>& points) {
    Rect bounds{points.front(), points.front()};
    // A point stands for a whole pixel, hence the 1 added to the far corner: the single point (5,
    // 7) gives (5, 7) to (6, 8), not a box without area.
    for (const Vec2 point : points)
        bounds = {glm::min(bounds.Min, point), glm::max(bounds.Max, point + Vec2(1))};
    return bounds;
}

// LaunchAt comes first in a test; the other helpers work on whatever game is running then. Those
// that compare pictures change the scene only between two frames and put it back before they
// report.
class LayersTest : public ClickingThrough {
protected:
    /// Starts the game in that scene on a screen of that size; its picture keeps the size of the first one drawn.
    void LaunchAt(const std::string& scene, glm::ivec2 size) {
        Relaunch(scene);
        // Has to come before the first DrawFrame, which settles the size of the pictures for this
        // launch.
        Service<Screen>().SetSize(size.x, size.y);
        Play("wait 0.5");
        // The first picture opens the window, and art comes in as it is first drawn.
        DrawFrame();
        // Drawn a second time so that later comparisons start from a picture with its art in
        // place; otherwise art that came in between two pictures would count as a difference.
        DrawFrame();
    }

    /// The part of the screen that an object and what lies within it are drawn on; a window's shade, which dims the
    /// whole screen, is not a part of it.
    static Rect DrawnArea(const SceneObject& object) {
        std::optional<Rect> area;
        const UiTree tree = Service<UiSystem>().Tree();
        for (const UiNode& node : tree.Nodes()) {
            // Only the node of that name is passed over; its children still count. With the shade
            // included, the area of a window would be the whole screen and nothing could lie apart
            // from it.
            if (node.Object->Name() == "Shade")
                continue;
            // Climbs from the node itself, so the object's own node counts as well as those of its
            // descendants at any depth.
            for (const SceneObject* above = node.Object; above; above = above->Parent()) {
                if (above == &object) {
                    const Rect bounds = node.Place.Bounds();
                    // The first node found sets the area and later ones widen it: (0, 0) to (10,
                    // 10) joined with (5, 5) to (20, 8) gives (0, 0) to (20, 10).
                    area = area ? Rect{glm::min(area->Min, bounds.Min), glm::max(area->Max, bounds.Max)} : bounds;
                    break;
                }
            }
        }
        return area.value_or(Rect{});
    }

    // Compares whole boxes, so two things fail here even if they overlap only where neither draws
    // a pixel.
    static void ExpectApart(const std::string& one, const std::string& other) {
        const Rect oneArea = DrawnArea(At(one)), otherArea = DrawnArea(At(other));
        EXPECT_TRUE(oneArea.Intersection(otherArea).IsEmpty())
            << one << " at " << Described(oneArea) << " runs into " << other << " at " << Described(otherArea);
    }

    /// What of `lower` shows while `upper` is over it: the pixels within `lower` that change when it goes. Nothing
    /// runs in between, so nothing else changes.
    static std::vector<Vec2> ShowsThrough(SceneObject& lower) {
        // Measured while the object is still active, before it is hidden for the second picture.
        const Rect area = DrawnArea(lower);
        const Screenshot both = DrawFrame();
        lower.SetActive(false);
        const Screenshot upperAlone = DrawFrame();
        lower.SetActive(true);
        return Differences(both, upperAlone, area);
    }

    /// The windows on show, from back to front: what is made from the template of windows, which has a back and a
    /// header.
    static std::vector<SceneObject*> ShownWindows() {
        std::vector<SceneObject*> windows;
        const UiTree tree = Service<UiSystem>().Tree();
        for (const UiNode& node : tree.Nodes())
            if (node.Alpha > 0 && node.Object->Find("Back") && node.Object->Find("Header"))
                windows.push_back(node.Object);
        return windows;
    }

    /// Every window that lies over another hides it whole. The one under it is made see-through for a moment, so that
    /// what it does when it is closed does not happen.
    static void ExpectEveryWindowCoversThoseUnderIt() {
        const std::vector<SceneObject*> windows = ShownWindows();
        // Goes through each pair once: three windows give 1 over 0, 2 over 0 and 2 over 1. With
        // fewer than two on show there is nothing to compare.
        for (std::size_t upper = 1; upper < windows.size(); ++upper) {
            for (std::size_t lower = 0; lower < upper; ++lower) {
                CanvasGroup& look = windows[lower]->RequireComponent<CanvasGroup>();
                const Rect area = PlaceOf(*windows[lower]).Bounds();
                const Screenshot both = DrawFrame();
                // Keeps the window's own alpha, which need not be 1, for putting back after the
                // second picture.
                const float alpha = std::exchange(look.Alpha, 0.0f);
                const Screenshot upperAlone = DrawFrame();
                look.Alpha = alpha;
                const std::vector<Vec2> showing = Differences(both, upperAlone, area);
                EXPECT_THAT(showing, testing::IsEmpty())
                    << windows[lower]->Path() << " shows around or through " << windows[upper]->Path() << " within "
                    << (showing.empty() ? "" : Described(BoundsOf(showing)));
            }
        }
    }

    void ExpectCovers(const std::string& upper, const std::string& lower) {
        // Without these two checks, hiding something that is not on show would change no pixel and
        // pass for being covered. A failed ASSERT leaves only this helper; the test that called it
        // goes on.
        ASSERT_TRUE(At(upper).IsActiveInHierarchy()) << upper;
        ASSERT_TRUE(At(lower).IsActiveInHierarchy()) << lower;
        const std::vector<Vec2> showing = ShowsThrough(At(lower));
        EXPECT_THAT(showing, testing::IsEmpty()) << lower << " shows around or through " << upper << " within "
                                                 << (showing.empty() ? "" : Described(BoundsOf(showing)));
    }
};

TEST_F(LayersTest, TheMoonKeepsClearOfTheTitleAndOfTheHudOnAnyScreen) {
    struct Place {
        std::string Scene;
        /// Hidden while the moon is measured.
        std::string Interface;
        // Paths below Interface: "Menu/Logo" in the menu becomes
        // "MainMenuScene/Screens/Menu/Logo".
        std::vector<std::string> Parts;
    };
    std::vector<Place> places{
        {"MainMenuScene", "MainMenuScene/Screens", {"Menu/Logo", "Menu/Tagline", "Menu/Buttons"}}};
    for (const std::string& level : ListFiles(DataPath("levels"), ".tmx"))
        places.push_back({level,
                          "_Cameras/GUI Camera",
                          {"HUD/CharacterInfo", "HUD/Resources", "HUD/MenuButtons/InventoryButton",
                           "HUD/MenuButtons/AbilitiesButton", "HUD/MenuButtons/QuestlogButton",
                           "HUD/MenuButtons/MenuButton", "HUD/PortalButton"}});
    for (const glm::ivec2 size : ScreenSizes) {
        for (const Place& place : places) {
            SCOPED_TRACE(fmt::format("{} at {}x{}", place.Scene, size.x, size.y));
            LaunchAt(place.Scene, size);
            // Looked up anew after each launch, as it points into the theme of the scene now
            // loaded. If several items match, the last one is taken.
            BackdropItem* moon = nullptr;
            for (BackdropLayer& layer : Service<World>().FindComponent<Scenery>()->Theme.Layers)
                for (BackdropItem& item : layer.Items)
                    if (item.Art.Body.Id().ends_with("Moon"))
                        moon = &item;
            if (!moon)
                continue;
            // The parts are measured before the interface is hidden. It is hidden so that it
            // cannot cover the moon and make it seem smaller or absent.
            SceneObject& interface = At(place.Interface);
            std::vector<Rect> parts;
            for (const std::string& part : place.Parts)
                parts.push_back(PlaceOf(At(place.Interface + "/" + part)).Bounds());
            interface.SetActive(false);
            const Screenshot withMoon = DrawFrame();
            // With a clear tint the moon alone drops out of the second picture, so the pixels that
            // differ are those where it really shows, not those behind other scenery.
            const Color tint = std::exchange(moon->Tint, Colors::Clear);
            const Screenshot withoutMoon = DrawFrame();
            moon->Tint = tint;
            interface.SetActive(true);

            const std::vector<Vec2> shown = Differences(withMoon, withoutMoon, {Vec2(0), Vec2(size)});
            // Only the menu must show the moon, by more than 100 pixels. In a level it may be out
            // of view, and then there is no box to compare.
            if (place.Scene == "MainMenuScene") {
                ASSERT_GT(shown.size(), 100u) << "the moon is in the sky";
            }
            if (shown.empty())
                continue;
            const Rect drawn = BoundsOf(shown);
            for (std::size_t i = 0; i < parts.size(); ++i)
                EXPECT_TRUE(drawn.Intersection(parts[i]).IsEmpty())
                    << "the moon at " << Described(drawn) << ", " << place.Parts[i] << " at " << Described(parts[i]);
        }
    }
}

TEST_F(LayersTest, WhatComesAndGoesAtTheTopOfTheScreenCoversWhatItLiesOverOrLiesApart) {
    const std::string hud = "_Cameras/GUI Camera/HUD/";
    const std::string note = "Services/GamesScreens/Note", banner = "Services/Advertising/Banner/Strip",
                      target = hud + "LastTarget", storage = "_Cameras/StorageNotice/Message";
    for (const char* language : {"English", "Spanish"}) {
        for (const glm::ivec2 size : ScreenSizes) {
            SCOPED_TRACE(fmt::format("{} at {}x{}", language, size.x, size.y));
            LaunchAt("Village", size);
            Service<Localization>().SetCurrentLanguage(language);
            ASSERT_TRUE(RunUntil([&] { return At(banner).IsActiveInHierarchy(); }));
            // A boss with the longest name.
            auto boss = EnemyController::Instance().Create();
            boss->ExperienceBonus = 1000;
            boss->CreatureProperties()->MaxHealth = 100;
            boss->Health = 100;
            // Lengths are compared in the language set above, so the choice may differ between
            // English and Spanish. What is kept is the key, not the translated text, and on a tie
            // the earlier one stays.
            std::string longest;
            for (const auto& [name, row] : EnemyController::Instance().Descriptors())
                if (longest.empty() || ScriptLocalization::Get("Enemies/" + name).size() >
                                           ScriptLocalization::Get("Enemies/" + longest).size())
                    longest = name;
            boss->Name = longest;
            Hero().LastTarget = boss;
            // Brings up the notice about the save; the Unlocked event below brings up the note.
            // Both are raised late, so that they are on show together with the banner and the
            // boss.
            Service<Preferences>().FlushFailed.Raise();
            const Achievement& any =
                *AchievementsServiceManager::Instance()->Object().GetComponents<Achievement>().front();
            Service<LocalGamesService>().Unlocked.Raise(any.GameServiceID());
            Play("wait 0.3");
            for (const std::string& shown : {note, banner, target, storage})
                ASSERT_TRUE(At(shown).IsActiveInHierarchy()) << shown;

            // The note may lie over the banner and the target if it hides them whole, while the
            // storage notice must not touch any of the three.
            ExpectCovers(note, banner);
            ExpectCovers(note, target);
            for (const std::string& other : {note, banner, target})
                ExpectApart(storage, other);
            for (const char* part : {"CharacterInfo", "Resources", "MenuButtons/InventoryButton", "PortalButton"})
                for (const std::string& shown : {note, banner, target, storage})
                    ExpectApart(shown, hud + part);
        }
    }
}

// In the menu the notice lay over the title, and with a long path in it covered it in three lines.
TEST_F(LayersTest, WhatIsSaidOfTheSaveInTheMenuLiesClearOfItsTitleAndButtonsAndCanBeRead) {
    const std::string path = "/home/player/.local/share/zephyrant/synced/preferences.json";
    const std::string menu = "MainMenuScene/Screens/Menu/";
    for (const char* language : {"English", "Spanish"}) {
        for (const glm::ivec2 size : ScreenSizes) {
            LaunchAt("MainMenuScene", size);
            Service<Localization>().SetCurrentLanguage(language);
            // The scene is launched once for each size and language, and the twelve texts are then
            // written into the same message in turn: 120 cases in all.
            for (const char* term : {"DamagedProfile", "UnreadableProfile", "UnreadableBackup", "UnwritableBackup",
                                     "ProfileInUse", "ProfileTaken", "UnlockableProfile", "UnreachableProfile",
                                     "SaveUnreachable", "SaveTooLarge", "NewerProgressKept", "SaveFailed"}) {
                SCOPED_TRACE(fmt::format("{} in {} at {}x{}", term, language, size.x, size.y));
                Text& message = At<Text>("_Cameras/StorageNotice/Message");
                // Some say where the save leads, others why it cannot be read.
                const bool isPlace = std::string_view(term).find("Unreachable") != std::string_view::npos;
                // "UnreachableProfile" and "SaveUnreachable" get the long path, the other terms
                // the short reason. A text without a placeholder has no use for either.
                message.Value = FillPlaceholders(ScriptLocalization::Get(std::string("GUI/") + term),
                                                 {isPlace ? path : "Permission denied"});
                // Gives the new words time to be laid out before the tree is read.
                Play("wait 0.1");
                const UiTree tree = Service<UiSystem>().Tree();
                const UiNode& node = *tree.Find(message.Object());
                // With the backdrop around the words.
                const Rect area = node.Place.Bounds();
                // The margin is in units and the bounds are in pixels: a margin of 8 at 1.5 pixels
                // per unit widens the box by 12 on each side.
                const Vec2 margin = message.BackdropMargin * node.Place.PixelsPerUnit();
                const Rect drawn{area.Min - margin, area.Max + margin};
                const Rect screen{Vec2(0), Vec2(size)};
                EXPECT_TRUE(screen.Contains(drawn.Min) && screen.Contains(drawn.Max))
                    << "on the screen: " << Described(drawn);
                for (const char* part : {"Logo", "Tagline", "Buttons", "AchievementsButton", "LeaderboardButton"})
                    EXPECT_TRUE(drawn.Intersection(DrawnArea(At(menu + part))).IsEmpty())
                        << "at " << Described(drawn) << " over " << part << " at "
                        << Described(DrawnArea(At(menu + part)));
                // The font size is in units too: 12 at 1.25 pixels per unit is 15 and passes, at
                // 1.2 it is 14.4 and fails.
                EXPECT_GE(message.Layout().FontSize() * node.Place.PixelsPerUnit(), 15) << "pixels";
            }
        }
    }
}

TEST_F(LayersTest, AWindowOpenedFromAnotherCoversIt) {
    WriteFlatScene("Arena");
    for (const glm::ivec2 size : ScreenSizes) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        LaunchAt("Arena", size);
        const std::string hud = "_Cameras/GUI Camera/HUD/";
        Play("click MenuButton\nwait 0.5\nclick OptionsButton\nwait 0.5");
        // The menu is active again after this check, so the clicks below go on from the same
        // windows.
        ExpectCovers(hud + "Options/Panel", hud + "Menu");
        Play("click ControlsButton\nwait 0.5");
        ExpectCovers(hud + "Controls", hud + "Options/Panel");

        LaunchAt("MainMenuScene", size);
        Play("click SettingsButton\nwait 0.5\nclick ControlsButton\nwait 0.5");
        ExpectCovers("MainMenuScene/Screens/Controls", "MainMenuScene/Screens/Settings/Panel");
    }
}

TEST_F(LayersTest, EveryWindowThatOpensOverAnotherCoversIt) {
    // The paths of the shown windows from back to front, each ended by a semicolon, so the text
    // changes when a window opens, closes or changes its place in the order.
    const auto windows = [] {
        std::string paths;
        for (const SceneObject* window : ShownWindows())
            paths += window->Path() + ";";
        return paths;
    };
    // Windows are laid out in units, alike on every screen, so one size serves.
    for (const char* scene : {"MainMenuScene", "Village"}) {
        SCOPED_TRACE(scene);
        // Also handed to ClickEverything as its Start, so that it can get back to a freshly
        // launched scene.
        const auto start = [&] { LaunchAt(scene, {1024, 768}); };
        start();
        ClickEverything({.Depth = 3,
                         .Left = {"QuitButton", "ExitButton", "MainMenuButton", "NewGameButton", "ContinueButton"},
                         .Start = start,
                         .Wait = 0.5,
                         .AfterClick = ExpectEveryWindowCoversThoseUnderIt,
                         // Deeper only where a window opened or closed.
                         .State = windows});
    }
}

} // namespace
} // namespace zephyrant
