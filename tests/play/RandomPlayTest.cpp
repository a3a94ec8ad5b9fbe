/*
 * Plays the game with random holds, presses, clicks, waits, journeys and cheats, and fails on a
 * thrown exception, a reported error, a tutorial hint out of place or a player who can't get back
 * to the game or main menu. Script commands go through one function, which records them and adds
 * up the time played; that time ends the run and the record explains a failure. Moves come in
 * rounds, and a check of the way back closes each round. Environment variables set the seed and
 * the length, and a second test covers how that length is worked out.
 */
#include "core/model/HudObjects.h"
#include "core/model/SceneNames.h"
#include "core/model/ZEFGameViewModel.h"
#include "core/view/GlobalGameService.h"
#include "creatures/model/MyCharacterViewModel.h"
#include "kits/widgets/Localize.h"
#include "platform/base/ValueText.h"
#include "platform/scene/World.h"
#include "platform/ui/UiProbe.h"
#include "play/PlayTest.h"

#include <cstdlib>
#include <deque>

namespace zephyrant {
namespace {

// Repeats act as weights: Right is three of eight entries, so holding tends to move the hero that
// way. FindsTheWayBack releases whatever is listed here, so a new held action needs no second
// entry elsewhere.
constexpr const char* HeldActions[] = {"Right", "Right", "Right", "Left", "Up", "Down", "Fire", "Jump"};
// Repeats are weights here too: UICancel is 3 of 21, which closes opened panels more often than an
// even draw would.
constexpr const char* PressedActions[] = {"Jump",     "Jump",     "Use",       "Use",         "Heal",     "Ability1",
                                          "Ability2", "Ability3", "Inventory", "Abilities",   "QuestLog", "Map",
                                          "UICancel", "UICancel", "UICancel",  "UIMenuPause", "UISubmit", "UILeft",
                                          "UIRight",  "UIUp",     "UIDown"};
constexpr const char* Gifts[] = {"Gold 5000", "Pulse gun", "Scout rifle", "Robot part", "Moon herb"};

template <class T>
T Setting(const char* name, T fallback) {
    // The type comes from the fallback, so 0.25 reads a double and 1 an int. Only an unset
    // variable gives the fallback; text that doesn't parse throws.
    const char* text = std::getenv(name);
    return text ? ParseValue<T>(text) : fallback;
}

/// Each of scripts/soak's runs plays its share of the hours, which may well be a fraction. Alone, the test plays a
/// quarter of an hour.
double SecondsToPlay() {
    // The hours are a double, so the division keeps fractions: 0.25 * 3600 / 8 is 112.5.
    return Setting("ZEPHYRANT_SOAK_HOURS", 0.25) * 3600 / Setting("ZEPHYRANT_SOAK_RUNS", 1);
}

/// Plays with no aim at all. scripts/soak runs it for hours.
class RandomPlay : public PlayTest {
protected:
    RandomPlay() : random_(Setting("ZEPHYRANT_SOAK_SEED", 1)) {}

    // The list must not be empty, and the index relies on Range leaving out its upper bound.
    template <class List>
    std::string AnyOf(const List& list) {
        return list[random_.Range(0, static_cast<int>(std::size(list)))];
    }

    // The command is recorded before it is played, so one that throws is still the last line of
    // the story. The time is added before a restart, which keeps the relaunch itself out of
    // played_.
    void Do(const std::string& command) {
        history_.push_back(command);
        if (history_.size() > 60)
            history_.pop_front();
        const double before = GameClock().RealTime();
        Play(command);
        played_ += GameClock().RealTime() - before;
        if (App().IsQuitRequested())
            StartAgain();
    }

    // The new seed is drawn from random_, so later launches differ from the first yet still follow
    // from the one starting seed.
    void StartAgain() {
        Options.Seed = random_.Next();
        Relaunch("MainMenuScene");
    }

    // The bounds are thousandths: 200 hold, 130 release, 250 press, 200 click, 208 wait and 1
    // restarts. The last 11, 989 to 999, meddle, but only while a player exists; otherwise the
    // move does nothing.
    void MakeAnyMove() {
        const int draw = random_.Range(0, 1000);
        if (draw < 200)
            Do("hold " + AnyOf(HeldActions));
        else if (draw < 330)
            Do("release " + AnyOf(HeldActions));
        else if (draw < 580)
            Do("press " + AnyOf(PressedActions));
        else if (draw < 780)
            ClickAnything();
        else if (draw < 988)
            Do(fmt::format("wait {:.2f}", random_.Range(0.02f, 1.5f)));
        else if (draw == 988)
            StartAgain();
        else if (Service<World>().FindWithTag("Player"))
            Meddle(draw);
    }

    void ClickAnything() {
        if (const auto controls = ClickableControls(); !controls.empty())
            Do("click " + AnyOf(controls));
    }

    /// What aimless play would take too long to come to.
    void Meddle(int draw) {
        // Draws arrive as 989 to 999: four travel to any level, two to the Village, three give an
        // item, one gives experience and one deals huge damage. The last two act on the hero
        // directly and add no line to the history.
        if (draw < 993)
            Do("travel " + AnyOf(ListFiles(DataPath("levels"), ".tmx")));
        else if (draw < 995)
            Do("travel Village");
        else if (draw < 998)
            Do("console CREATEITEM " + AnyOf(Gifts));
        else if (draw < 999)
            Hero().AddExperience.Execute(500);
        else
            Hero().AddDamage.Execute(Damage{.Value = 100000});
    }

    bool IsInControl() {
        const auto controls = ClickableControls();
        const auto offers = [&](std::string_view name) {
            return std::any_of(controls.begin(), controls.end(),
                               [&](const std::string& path) { return path.ends_with(name); });
        };
        // The hero is asked for only once the menu button is on offer, because the main menu
        // passes on the first half alone. A paused game or a dead hero doesn't count as control.
        return offers("NewGameButton") || (offers("MenuButton") && GameClock().TimeScale() == 1 && Hero().Health() > 0);
    }

    /// Whatever has happened, the cancel key and a little patience lead back to the game or the main menu.
    bool FindsTheWayBack() {
        // Actions still held from earlier moves would go on acting during the waits below.
        for (const char* action : HeldActions)
            Do(std::string("release ") + action);
        // Control is tested before each attempt, so nothing is pressed once it is regained. Thirty
        // waits of 1.1 seconds allow about 33 seconds in all.
        for (int attempt = 0; attempt < 30 && !IsInControl(); ++attempt) {
            // The prize wheel is left by spinning it.
            const auto controls = ClickableControls();
            const auto spin = std::find_if(controls.begin(), controls.end(),
                                           [](const std::string& path) { return path.ends_with("SpinButton"); });
            Do(spin == controls.end() ? "press UICancel" : "click " + *spin);
            Do("wait 1.1");
        }
        return IsInControl();
    }

    /// The tutorial's hints belong to the wreck, and show nowhere else, also while a travel out of it goes on.
    static bool ShowsTutorialHintOutsideTheWreck() {
        const auto* line = HudObjects::Find<Localize>("SurvivalTimer");
        return line && line->Term().starts_with("Tutorial/") && !GlobalGameService::MessageText().empty() &&
               !Service<World>().Find(SceneNames::Wreckage);
    }

    std::string Story() {
        // Calls Play rather than Do, so asking for the state doesn't enter the history. The
        // assertions evaluate it only when they fail.
        return fmt::format("after {:.0f} s:\n{}\n{}", played_, fmt::join(history_, "\n"), Play("state"));
    }

    Random random_;
    std::deque<std::string> history_;
    double played_ = 0;
};

TEST_F(RandomPlay, NeverBreaksTheGameOrTrapsThePlayerSlow) {
    constexpr int MovesBetweenChecks = 250;
    const double seconds = SecondsToPlay();
    Launch("MainMenuScene");
    // The time is compared only between rounds, so a run ends with a full round and its check, a
    // little past the limit.
    while (played_ < seconds) {
        for (int move = 0; move < MovesBetweenChecks; ++move) {
            ASSERT_NO_THROW(MakeAnyMove()) << Story();
            ASSERT_THAT(TakeErrors(), testing::IsEmpty()) << Story();
            ASSERT_FALSE(ShowsTutorialHintOutsideTheWreck()) << Story();
        }
        ASSERT_TRUE(FindsTheWayBack()) << Story();
    }
}

TEST(SoakShare, IsTheHoursDividedAmongTheRuns) {
    const auto set = [](const char* name, const char* value) { value ? setenv(name, value, 1) : unsetenv(name); };
    struct Case {
        const char* Hours;
        const char* Runs;
        double Seconds;
    };
    // Without either variable the defaults give 0.25 * 3600 / 1 = 900 seconds; ten hours over 15
    // runs give 2400 each.
    const Case cases[] = {{nullptr, nullptr, 900}, {"0.25", "3", 300}, {"0.25", "8", 112.5}, {"10", "15", 2400}};
    for (const Case& test : cases) {
        set("ZEPHYRANT_SOAK_HOURS", test.Hours);
        set("ZEPHYRANT_SOAK_RUNS", test.Runs);
        EXPECT_DOUBLE_EQ(SecondsToPlay(), test.Seconds) << (test.Hours ? test.Hours : "no hours");
    }
    set("ZEPHYRANT_SOAK_HOURS", "a quarter");
    EXPECT_THROW(SecondsToPlay(), std::invalid_argument);
    set("ZEPHYRANT_SOAK_HOURS", nullptr);
    set("ZEPHYRANT_SOAK_RUNS", nullptr);
}

} // namespace
} // namespace zephyrant
