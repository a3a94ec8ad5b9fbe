/*
 * Restarts the application at chosen dates to check when the rating prompt appears and what its
 * buttons do. The profile folder survives each restart, so what one run stores, such as the last
 * prompt or a refusal, decides the next. StartAfter must come first in a test, as it loads the
 * panel and the manager; Show then opens the prompt without waiting for the delay.
 */
#include "services/RateManager.h"

#include "platform/device/Addresses.h"
#include "platform/device/Preferences.h"
#include "platform/ui/Image.h"
#include "support/Clicking.h"
#include "support/SceneTest.h"

namespace zephyrant {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

class RateManagerTest : public SceneTest {
protected:
    /// Starts the game anew, so much later than the first time.
    void StartAfter(std::chrono::minutes later, std::string_view delay = "_30Minute") {
        // Set before Restart, which builds the new application from Options.
        Options.StartTime = std::chrono::sys_days(2030y / 1 / 15) + later;
        Restart();
        Load(fmt::format(R"(
            <Object name="HUD"><Canvas/><Object name="Rate" template="Hud/Rate"/></Object>
            <Object name="Services"><Object name="Rating">
              <RateManager ShowOnCondition="true" DelayToShowPopup="{}" Email="a@b.c" AndroidPackageName="x.y"
                RatePanel="/HUD/Rate" BtnText="/HUD/Rate/Action/Label" Stars="/HUD/Rate/Star0; /HUD/Rate/Star1; /HUD/Rate/Star2"
                StarSp="Services/Marks/UnlitStar; Services/Marks/LitStar"/>
            </Object></Object>)",
                         delay));
        // Each application has its own Addresses service, so every start subscribes again, while
        // the list in the fixture goes on growing.
        Service<Addresses>().Opened.Subscribe([this](const auto& address) { Opened.push_back(address); }).Detach();
        RunFrames();
    }

    bool IsShownAfter(std::chrono::minutes wait) {
        // The whole wait passes in a single frame, and waits add up: 29 minutes and then 1 make
        // 30.
        App().RunFrame(std::chrono::duration<double>(wait).count());
        return At("HUD/Rate").IsActive();
    }

    static void Show() {
        RateManager::Instance()->Show();
        SettleUi();
    }

    std::vector<std::string> Opened;
};

TEST_F(RateManagerTest, TheDelayCountsFromTheStartAndThenFromTheLastPrompt) {
    StartAfter(0min);
    EXPECT_FALSE(IsShownAfter(29min));
    StartAfter(100min);
    // This is 129 minutes after the first start, but no prompt has been shown yet, so the delay
    // counts from this run's start.
    EXPECT_FALSE(IsShownAfter(29min));
    EXPECT_TRUE(IsShownAfter(1min));

    // The last prompt came at 130 minutes. After 71 hours the three days are not over; one more
    // hour completes them.
    StartAfter(130min + 71h, "_3Days");
    EXPECT_FALSE(IsShownAfter(0min));
    EXPECT_TRUE(IsShownAfter(1h));

    // A stored date without a time makes the prompt due at once, even on that same day.
    Service<Preferences>().SetString("OldTime", "15/01/2030");
    StartAfter(0min);
    EXPECT_TRUE(IsShownAfter(0min));
}

TEST_F(RateManagerTest, TheStarsChooseWhatTheButtonDoes) {
    StartAfter(0min);
    Show();
    Click("Rate/Star1");
    EXPECT_EQ(At<Image>("HUD/Rate/Star1").Sprite.Id(), "LitStar");
    EXPECT_EQ(At<Image>("HUD/Rate/Star2").Sprite.Id(), "UnlitStar");
    Click("Rate/Action");
    Show();
    // No star was chosen since the panel reopened, so the button opens nothing: the earlier choice
    // is not carried over.
    Click("Rate/Action");
    EXPECT_THAT(Opened, ElementsAre("mailto:a@b.c?subject=Feedback%20about%20Zephyrant&body="));
    EXPECT_FALSE(Service<Preferences>().HasKey("Rated"));

    Show();
    Click("Rate/Star2");
    Click("Rate/Action");
    EXPECT_EQ(Opened.back(), "market://details?id=x.y");
    EXPECT_EQ(Service<Preferences>().GetInt("Rated"), 1);
}

TEST_F(RateManagerTest, NeverHoldsForThisRunAndLaterOnes) {
    StartAfter(0min);
    Show();
    Click("Rate/Never");
    // An hour is twice the delay, so without the refusal the prompt would be due.
    EXPECT_FALSE(IsShownAfter(1h));
    StartAfter(100h);
    EXPECT_FALSE(IsShownAfter(1h));
}

} // namespace
} // namespace zephyrant
