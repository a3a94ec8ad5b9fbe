/*
 * Drives the shell services through a running test scene: toasts, the back button, scene loading,
 * the rate popup, timers, directions and observers. Input and time are fed in by hand with Tap,
 * RunFrames and RunSeconds, and the results are read from the shared services or from components
 * in the scene. Since these services keep state between steps, the order of presses and waits
 * inside a test is part of what it checks.
 */
#include "engine/shell/BackButtonManager.h"
#include "engine/shell/InputManager.h"
#include "engine/shell/Observable.h"
#include "engine/shell/RateUsManager.h"
#include "engine/shell/SceneLoader.h"
#include "engine/shell/Timer.h"
#include "engine/shell/Toast.h"
#include "platform/device/Addresses.h"
#include "platform/device/Preferences.h"
#include "support/Clicking.h"
#include "support/Drawing.h"
#include "support/SceneTest.h"

namespace zephyrant {
namespace {

using AppShellTest = SceneTest;

TEST_F(AppShellTest, AToastIsPlacedDrawnAndHiddenByTheEarliestDeadline) {
    Service<Screen>().SetSize(401, 200);
    const auto box = [this](Toast::Position position) {
        Toast::MakeText("Saved", position);
        RunFrames();
        return Service<ImmediateGui>().Elements().at(0).Area;
    };
    EXPECT_EQ(box(Toast::Position::TopLeft).Min, Vec2(0));
    EXPECT_EQ(box(Toast::Position::BottomRight).Max, Vec2(401, 200));
    // The odd width shows the rounding: half of 401 is 200.5, yet the box is centred on 200.
    EXPECT_FLOAT_EQ(box(Toast::Position::Center).Center().x, 200);
    const auto pixels = DrawFrame().Pixels;
    EXPECT_GT(std::ranges::count_if(pixels, [](const auto& pixel) { return pixel[0] > 200; }), 50);

    RunSeconds(2);
    // This toast has been up for only 1.1 seconds when it vanishes, because the deadline of the
    // earlier toasts still counts and hides whatever text is showing.
    Toast::MakeText("Later", Toast::LENGHT_LONG);
    RunSeconds(1.1);
    EXPECT_FALSE(Toast::IsVisible());
    EXPECT_TRUE(Service<ImmediateGui>().Elements().empty());
}

TEST_F(AppShellTest, BackQuitsOnlyOnASecondPressWithinOneWindow) {
    BackButtonManager::SetActionExit("");
    // The two presses are only 0.3 seconds apart, but they fall at 4.8 and 5.1 seconds and a
    // window ends between them. The second press therefore counts as the first of a new window,
    // and only the third one quits.
    RunSeconds(4.8);
    Tap(Key::Escape);
    // The empty message passed to SetActionExit is replaced by this default text.
    EXPECT_EQ(Service<ImmediateGui>().Elements().at(0).Text, "Press again to Quit !");
    RunSeconds(0.3);
    Tap(Key::Escape);
    EXPECT_FALSE(App().IsQuitRequested());
    Tap(Key::Escape);
    EXPECT_TRUE(App().IsQuitRequested());
}

TEST_F(AppShellTest, BackLoadsASceneOnASecondPress) {
    WriteData("scenes/Next.xml", "<Scene/>");
    BackButtonManager::SetActionLoadLevel("Next", "Leave?");
    Tap(Key::Escape);
    EXPECT_TRUE(Toast::IsVisible());
    Tap(Key::Escape);
    EXPECT_TRUE(Service<World>().IsLoaded("Next"));
    // Loading the scene also takes down the prompt and sets the click count back to 0, so the next
    // press starts afresh.
    EXPECT_FALSE(Toast::IsVisible());
    EXPECT_EQ(BackButtonManager::GetClickCount(), 0);
}

TEST_F(AppShellTest, SceneDataAloneOpensAddressesQuitsAndMovesOn) {
    WriteData("scenes/Next.xml", "<Scene/>");
    Load(R"xml(<Object name="Leave"><Helper/><SceneLoader Scene="Next" Delay="-3" LoadOnStart="true"/>
        <Button OnClick="OpenUrl(https://example.org); OpenAndroidMarketUrl(org.example); Quit"/></Object>)xml");
    std::vector<std::string> opened;
    const Subscription listening =
        Service<Addresses>().Opened.Subscribe([&](const std::string& address) { opened.push_back(address); });
    // One OnClick text holds three actions separated by semicolons, and they run in the order
    // written.
    At<Button>("Leave").Activate();
    EXPECT_THAT(opened, testing::ElementsAre("https://example.org", "market://details?id=org.example"));
    EXPECT_TRUE(App().IsQuitRequested());
    // The negative delay of -3 from the scene is held at 0.
    EXPECT_EQ(At<SceneLoader>("Leave").Delay(), 0);
    // The quit request does not stop the frames of the test, so the loader can still move on to
    // the next scene.
    RunFrames(4);
    EXPECT_TRUE(Service<World>().IsLoaded("Next"));
}

TEST_F(AppShellTest, TheRatePopupComesEverySecondVisitUntilItIsAnsweredForGood) {
    WriteData("scenes/Visit.xml", R"(<Scene><Object name="Rate">
        <RateUsManager BtnYes="Yes" BtnLater="Later" BtnNever="Never" PopupCanvasGroup="Popup" ANDROIDURL="market://x"
                       iOSURL="market://x"/>
        <Object name="Popup" active="false"><CanvasGroup/></Object><Object name="Yes"><Button/></Object>
        <Object name="Later"><Button/></Object><Object name="Never"><Button/></Object></Object></Scene>)");
    int opened = 0;
    const Subscription listening = Service<Addresses>().Opened.Subscribe([&](const std::string&) { ++opened; });
    // Each row gives whether the popup shows, the button pressed and the count stored afterwards.
    // The popup shows when a visit begins with 1 stored: left unanswered it stays at 1 and returns
    // next time, Later sets 0 and so skips one visit, and Yes stores -1, which ends it for good.
    const std::vector<std::tuple<bool, std::string, int>> visits{{false, "", 1}, {true, "", 1},     {true, "Later", 0},
                                                                 {false, "", 1}, {true, "Yes", -1}, {false, "", -1}};
    for (const auto& [shows, answer, stored] : visits) {
        // The scene is loaded anew for every visit, so only the stored preference carries the
        // count from one to the next.
        Service<World>().LoadSceneNow("Visit");
        RunSeconds(1.1);
        EXPECT_EQ(At("Rate/Popup").IsActiveInHierarchy(), shows);
        EXPECT_EQ(At<CanvasGroup>("Rate/Popup").Alpha, shows ? 1 : 0);
        if (!answer.empty()) {
            At<Button>("Rate/" + answer).Activate();
            RunSeconds(1.1);
            EXPECT_FALSE(At("Rate/Popup").IsActive());
        }
        EXPECT_EQ(Service<Preferences>().GetInt(RateUsManager::NUM_OF_LEVEL_PLAYED), stored);
    }
    // Of all the visits only the one answered with Yes opens an address.
    EXPECT_EQ(opened, 1);
}

TEST_F(AppShellTest, ATimerCountsDownPausesAndRestarts) {
    Load(R"(<Object name="Bar"><Image/><Text/><Timer ProgressBar="." Label="." MaxValue="10" Reverse="true"
        StartOnCreation="true" AutoRestart="true" StartsColor="#00ff00" EndsColor="#ff0000"/></Object>)");
    auto& timer = At<Timer>("Bar");
    int ends = 0;
    timer.Keep(timer.OnEnd.Subscribe([&] { ++ends; }));
    RunSeconds(2.5);
    timer.PauseTimer();
    RunSeconds(20);
    // After 2.5 of 10 seconds the reversed bar is at 0.75, and the label cuts the 7.5 seconds left
    // down to 7. The 20 seconds spent paused change neither.
    EXPECT_NEAR(At<Image>("Bar").FillAmount, 0.75f, 1e-3f);
    EXPECT_EQ(At<Text>("Bar").Value, "7");
    timer.ResumeTimer();
    timer.Type = TimerType::ProgressBar;
    // This brings the running time to 8.05 seconds. As a progress bar the label gives the share
    // that has passed, 80%, although the timer runs in reverse.
    RunSeconds(5.55);
    EXPECT_EQ(At<Text>("Bar").Value, "80%");
    EXPECT_EQ(At<Image>("Bar").Color, Colors::Red);
    // The running time is now 21.05 seconds, so the timer has ended at 10 and at 20 and has just
    // begun a third round in its starting colour.
    RunSeconds(13);
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(At<Image>("Bar").Color, Colors::Green);

    // Both timers work on the same image, so the first is stopped before the fill of the second is
    // read. The callback sets ends from 2 to 0, which shows that it ran.
    timer.StopTimer();
    Timer::NewTimer(
        At<Image>("Bar"), 1, nullptr, [&] { ends = 0; }, false)
        .StartTimer();
    RunSeconds(1.1);
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(At<Image>("Bar").FillAmount, 1);
}

TEST_F(AppShellTest, KeysTapsAndSwipesBecomeDirections) {
    Service<Screen>().SetSize(2000, 1079);
    std::string heard;
    Subscriptions listening;
    auto& events = InputManager::Events();
    for (const auto& [event, letter] : {std::pair(&events.OnTouchScreen, '.'),
                                        {&events.OnTouchLeft, 'L'},
                                        {&events.OnTouchRight, 'R'},
                                        {&events.OnTouchUp, 'U'},
                                        {&events.OnTouchDown, 'D'}})
        listening += event->Subscribe([&heard, letter = letter] { heard += letter; });
    auto& devices = Service<Input>().Devices();
    // Handing back the text and clearing it in one step lets each expectation see only the events
    // of its own input.
    const auto settle = [&] {
        RunFrames(4);
        return std::exchange(heard, {});
    };
    const auto touch = [&](Vec2 from, Vec2 moved) {
        devices.FeedPointer(1, from, true);
        devices.FeedPointer(1, from + moved, false);
        return settle();
    };

    InputManager::SetMobileInputType(InputManager::MobileInput::TAP);
    devices.FeedClick({5, 5});
    devices.FeedKeyTap(Key::UpArrow);
    devices.FeedKeyTap(Key::LeftArrow);
    EXPECT_EQ(settle(), "..L");
    // The screen is 2000 wide, so 999 is the last column of the left half and the exact middle,
    // 1000, already counts as right.
    EXPECT_EQ(touch({999, 5}, {0, 0}), "..L");
    EXPECT_EQ(touch({1000, 5}, {0, 0}), "..R");

    InputManager::SetMobileInputType(InputManager::MobileInput::SWIP);
    // A fifth of the screen height of 1079 is 215.8. A swipe of 215 falls short and gives no
    // direction, while one of 216 is long enough.
    EXPECT_EQ(touch({500, 500}, {215, 0}), ".");
    EXPECT_EQ(touch({500, 500}, {-216, 9}), "..L");
    // With equal movement along both axes the vertical one wins, and a falling y means down.
    EXPECT_EQ(touch({500, 500}, {300, -300}), "..D");
    // Once the game has ended, not even the plain touch event is heard.
    InputManager::Instance().OnGameEnded();
    EXPECT_EQ(touch({500, 500}, {0, 300}), "");
}

TEST_F(AppShellTest, ObserversMayChangeTheListWhileTheyAreNotified) {
    struct Probe : Observer {
        int Calls = 0;
        std::function<void()> Then = [] {};
        void OnChanged(const std::any&) override {
            ++Calls;
            Then();
        }
    } leaver, skipped, late;
    auto& subject = SceneObject::Create("Subject").AddComponent<Observable>();
    // The leaver takes itself out and adds another observer in the middle of a notification, which
    // moves the later entries forward by one place.
    leaver.Then = [&] {
        subject.RemoveObserver(leaver);
        subject.AddObserver(late);
    };
    subject.AddObserver(leaver);
    subject.AddObserver(skipped);
    subject.NotifyObservers();
    subject.NotifyObservers(5);
    // In the first round skipped moves into the place just visited and is passed over, while late,
    // added during that round, is already called. The second round reaches both, which gives 1, 1
    // and 2.
    EXPECT_EQ(std::tuple(leaver.Calls, skipped.Calls, late.Calls), std::tuple(1, 1, 2));
}

} // namespace
} // namespace zephyrant
