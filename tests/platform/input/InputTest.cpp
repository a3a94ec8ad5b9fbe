/*
 * Feeds raw key, axis and pointer states into the input service, runs frames, and checks what the
 * service then reports for actions, axes, pointers and bindings. State that is fed in shows up
 * once a frame has run, so the tests feed first, run frames through Watch or RunFrames, and only
 * then read. Several changes fed before one frame are spread over the following frames, which is
 * why the expected strings and phases depend on the exact number of frames run.
 */
#include "platform/input/Input.h"
#include "support/ApplicationTest.h"

namespace zephyrant {
namespace {

class InputTest : public ApplicationTest {
protected:
    // Looks the service up again on each call, so a test can go on using it after Restart().
    static Input& Actions() { return Service<Input>(); }
    // A value of 0 releases the key and 1 presses it fully; a stick direction takes fractions
    // between them.
    static void Feed(Key key, float value) { Actions().Devices().FeedKey(key, value); }

    /// One letter a frame: D went down, H held, U went up, - released.
    std::string Watch(std::string_view action, int frames) {
        std::string seen;
        for (int i = 0; i < frames; ++i) {
            RunFrames();
            const Input& input = Actions();
            // The order matters: GetButton is already true in the frame in which a button goes
            // down, so asking it first would turn each D into an H.
            seen += input.GetButtonDown(action) ? 'D'
                    : input.GetButton(action)   ? 'H'
                    : input.GetButtonUp(action) ? 'U'
                                                : '-';
        }
        return seen;
    }
};

TEST_F(InputTest, EveryTapWithinOneFrameCounts) {
    Actions().Devices().FeedKeyTap(Key::Space);
    Actions().Devices().FeedKeyTap(Key::Space);
    // Each tap takes one frame down and one frame up, so two taps fill four frames and the fifth
    // is idle.
    EXPECT_EQ(Watch("Jump", 5), "DUDU-");

    // The press plays out first as D and U; the hold then goes down and stays, which gives DUDH.
    Actions().Press("Use");
    Actions().Hold("Use");
    EXPECT_EQ(Watch("Use", 4), "DUDH");
    EXPECT_THROW(Actions().Press("Fly"), std::invalid_argument);
}

TEST_F(InputTest, AnActionIsHeldWhileAnyOfItsSourcesIs) {
    Feed(Key::J, 1);
    EXPECT_EQ(Watch("Fire", 2), "DH");
    // The pad button takes over before J is let go, with no frame between, so the action must show
    // neither a U nor a second D.
    Feed(Key::PadX, 1);
    Feed(Key::J, 0);
    EXPECT_EQ(Watch("Fire", 1), "H");
    Feed(Key::PadX, 0);
    EXPECT_EQ(Watch("Fire", 2), "U-");
}

TEST_F(InputTest, AxesFollowSticksScriptsAndTheCustomController) {
    Feed(Key::PadStickLeft, 0.25f);
    Actions().Hold("Up");
    RunFrames();
    // The left direction is fed as a positive amount and counts as negative on the axis; the
    // scripted hold of Up counts as a full 1.
    EXPECT_EQ(Actions().GetAxis("Horizontal"), -0.25f);
    EXPECT_EQ(Actions().GetAxis("Vertical"), 1);

    Feed(Key::PadStickLeft, 0);
    // SourceUpdate is raised while the frame runs, so what the hook sets already counts in that
    // frame: a single watched frame shows D.
    const Subscription hook = Actions().SourceUpdate.Subscribe([] {
        Actions().FindCustomController("TouchController")->SetAxisValue("Horizontal", -1);
        Actions().FindCustomController("TouchController")->SetButtonValue("Heal", true);
    });
    EXPECT_EQ(Watch("Heal", 1), "D");
    EXPECT_EQ(Actions().GetAxis("Horizontal"), -1);
}

TEST_F(InputTest, TheKeyThatClosesAMenuDoesNotReachTheGame) {
    Subscription menu = Actions().Enter(InputMode::Menu);
    Feed(Key::Space, 1);
    Feed(Key::D, 1);
    EXPECT_EQ(Watch("UISubmit", 1), "D");
    EXPECT_EQ(Actions().GetAxis("Horizontal"), 0);

    menu.Dispose();
    // Space is still down from the menu, yet Jump stays idle until the key is released; the axis
    // does pick up the D key that is still held.
    EXPECT_EQ(Watch("Jump", 2), "--");
    EXPECT_EQ(Actions().GetAxis("Horizontal"), 1);
    // Release and new press arrive before the same frame: the first frame only takes in the
    // release, the second shows the D.
    Feed(Key::Space, 0);
    Feed(Key::Space, 1);
    EXPECT_EQ(Watch("Jump", 2), "-D");
}

TEST_F(InputTest, FingersKeepTheirOwnPhases) {
    InputDevices& devices = Actions().Devices();
    devices.FeedPointer(0, {10, 10}, true);
    // Finger 0 is down and up again before any frame. It must still show Began in one frame and
    // Ended in the next, and then leave the list.
    devices.FeedPointer(0, {12, 10}, false);
    devices.FeedPointer(1, {50, 50}, true);
    // Each call runs a frame, so the order of the expectations below is part of the test.
    const auto phases = [&] {
        RunFrames();
        std::vector<PointerPhase> seen;
        for (const Pointer& pointer : devices.Pointers())
            seen.push_back(pointer.Phase);
        return seen;
    };
    EXPECT_THAT(phases(), testing::ElementsAre(PointerPhase::Began, PointerPhase::Began));
    EXPECT_THAT(phases(), testing::ElementsAre(PointerPhase::Ended, PointerPhase::Stationary));
    devices.FeedPointer(1, {55, 50}, true);
    EXPECT_THAT(phases(), testing::ElementsAre(PointerPhase::Moved));
}

TEST_F(InputTest, RemappingSwapsKeysAndSurvivesARestart) {
    // J belongs to Fire, so binding it to Jump hands Jump's Space to Fire. UISubmit keeps Space as
    // well, as the last check shows.
    ASSERT_TRUE(Actions().Map().Bind("Jump", BindingSlot::Primary, Key::J));
    Actions().SaveBindings();
    Restart();

    Feed(Key::Space, 1);
    EXPECT_EQ(Watch("Fire", 1), "D");
    EXPECT_FALSE(Actions().GetButton("Jump"));
    EXPECT_TRUE(Actions().GetButton("UISubmit"));
}

TEST_F(InputTest, NoBindingCanLeaveTheMenusOrAnActionUnusable) {
    InputMap& map = Actions().Map();
    // A refused binding must change nothing, so the map is compared with this text after the
    // refusals and after each load.
    const std::string defaults = map.SaveBindings();
    EXPECT_FALSE(map.Bind("Jump", BindingSlot::Primary, Key::Escape));
    EXPECT_FALSE(map.Bind("Jump", BindingSlot::Primary, Key::PadA));
    EXPECT_FALSE(map.Bind("UISubmit", BindingSlot::Primary, Key::X));
    EXPECT_FALSE(map.Bind("Inventory", BindingSlot::Primary, Key::Enter));
    // The swap would give Jump's Space to Inventory, and Space also submits in menus.
    EXPECT_FALSE(map.Bind("Jump", BindingSlot::Primary, Key::I)) << "the inventory would get the submit key";
    EXPECT_FALSE(map.Bind("Jump", BindingSlot::Alternate, Key::J)) << "fire would have no key";
    EXPECT_EQ(map.SaveBindings(), defaults);

    // An entry names an action and its three slots. One bad entry discards the whole text: in the
    // second string Jump has no primary key, and Fire does not keep X either.
    for (const char* saved :
         {"Jump=Escape,None,PadA", "Fire=X,None,PadX;Jump=None,None,PadA", "Jump=Space", "=", "?"}) {
        map.LoadBindings(saved);
        EXPECT_EQ(map.SaveBindings(), defaults) << saved;
    }
}

} // namespace
} // namespace zephyrant
