/*
 * Plays quests in a running scene and checks what the player would see: the marks and speeches
 * over triggers, the objects that come and go, and the quest log. The hero is set down beside a
 * trigger, time is run so that the trigger can notice, and then a use or a click moves the quest
 * on. Where the talking itself is not under test, conditions are completed directly on the model.
 */
#include "core/model/HudObjects.h"
#include "core/model/ZEFGameViewModel.h"
#include "creatures/model/MyCharacterViewModel.h"
#include "kits/widgets/ListView.h"
#include "platform/input/Input.h"
#include "platform/ui/Text.h"
#include "play/PlayTest.h"
#include "quests/view/QuestTriggerView.h"

namespace zephyrant {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class QuestViewsTest : public PlayTest {
protected:
    /// Starts in a flat stand-in for that location, with the hero at x = 10.
    void LaunchIn(const std::string& location, std::string_view objects) {
        LaunchArena(objects, location);
        RunSeconds(0.3);
    }

    // At x = 11 the healer is one unit from the hero, near enough to be used without walking.
    void LaunchAtTheHealer() { LaunchIn("Village", R"(<Object template="Quests/Healer" position="11,2"/>)"); }

    // Sets the hero down without walking; the time run afterwards lets the triggers react to the
    // arrival or departure.
    void GoTo(float x) {
        HeroObject().SetPosition({x, 2});
        RunSeconds(0.2);
    }

    /// The marks and speeches on show, as "Trigger/Part".
    static std::vector<std::string> Shown() {
        // Since the whole list is compared, an expectation also rules out marks left showing on
        // other triggers.
        std::vector<std::string> shown;
        for (const auto* trigger : Service<World>().FindComponents<QuestTriggerView>()) {
            for (const auto& part : {trigger->Attention, trigger->Question, trigger->Speech})
                if (part && part->IsActive())
                    shown.push_back(trigger->Object().Name() + "/" + part->Name());
        }
        return shown;
    }
};

TEST_F(QuestViewsTest, AQuestIsTakenAndHandedInByTalkingAndThenTheNextIsOffered) {
    LaunchAtTheHealer();
    EXPECT_THAT(Shown(), ElementsAre("MedicineOffer/Attention"));
    Use();
    EXPECT_THAT(Shown(), ElementsAre("MedicineOffer/Speech"));
    EXPECT_THAT(At<Text>("Village/Healer/MedicineOffer/Speech/Area/Line").Value, HasSubstr("moon herb"));
    EXPECT_EQ(At<Text>("Village/Healer/MedicineOffer/Speech/SpeechInstance/Area/Title").Value, "Moon herbs");
    // The first use merely opens the speech. The quest is taken by the second, which also closes
    // it.
    EXPECT_EQ(Quest("QuestHealer0").Progress(), 0);
    Use();
    EXPECT_THAT(Shown(), IsEmpty());

    Give("Moon herb", 3);
    RunSeconds(0.1);
    EXPECT_THAT(Shown(), ElementsAre("MedicineReport/Question"));
    Use();
    // The button does the work of the second use, so both ways of handing in are covered between
    // this test and the next.
    Play("click MedicineReport/Speech/Area/Continue");
    EXPECT_TRUE(Quest("QuestHealer0").Finished());
    EXPECT_EQ(Hero().Experience(), 300);
    EXPECT_THAT(Shown(), ElementsAre("ShroomKeeperOffer/Attention"));
}

TEST_F(QuestViewsTest, WhatIsCarriedAlreadyCanBeHandedInOnTheSameVisit) {
    LaunchAtTheHealer();
    // Given before the quest is taken, so the collecting step is met the moment it begins and the
    // report is on offer straight away.
    Give("Moon herb", 3);
    Use();
    Use();
    EXPECT_THAT(Shown(), ElementsAre("MedicineReport/Question"));
    Use();
    Use();
    EXPECT_TRUE(Quest("QuestHealer0").Finished());
}

TEST_F(QuestViewsTest, ClosingOrLeavingASpeechBringsTheMarkBack) {
    LaunchAtTheHealer();
    Use();
    Play("click MedicineOffer/Speech/Area/Close\nwait 0.4");
    EXPECT_THAT(Shown(), ElementsAre("MedicineOffer/Attention"));
    Use();
    // A speech is instantiated on opening, so a leftover from the first opening would raise the
    // count.
    EXPECT_EQ(At("Village/Healer/MedicineOffer/Speech").ChildCount(), 2u) << "the earlier instance is gone";
    // Three units from the healer, which is far enough to end the speech without taking the quest.
    GoTo(14);
    EXPECT_THAT(Shown(), ElementsAre("MedicineOffer/Attention"));

    GoTo(10);
    // With no distance allowed the hero is too far off even beside the healer: the use leaves
    // neither speech nor mark, and progress stays at 0.
    At<QuestTriggerView>("Village/Healer/MedicineOffer").MaxDistance = 0;
    Use();
    EXPECT_THAT(Shown(), IsEmpty());
    EXPECT_EQ(Quest("QuestHealer0").Progress(), 0);
}

TEST_F(QuestViewsTest, TheWinchTakesAPressInAFrameWithoutAPhysicsStepAndFreesTheArmourer) {
    LaunchIn("Purple jungle", R"(<Object template="Quests/TrappedArmourer" position="11,2"/>
                                 <Object template="Quests/Winch" position="30,2"/>
                                 <Object template="Quests/Armourer" position="50,2"/>)");
    // One use opens the prisoner's speech and the other takes the quest, which makes the winch the
    // next step.
    Use();
    Use();
    GoTo(30);
    EXPECT_EQ(Quest("QuestArmourer0").Progress(), 1) << "standing there is not enough";
    EXPECT_FALSE(At("Purple jungle/Armourer").IsActive());

    const auto steps = [] { return GameClock().PhysicsStepCount(); };
    const auto runShortFrame = [this] { App().RunFrame(0.001); };
    // Runs up to a frame in which a physics step has just happened. The next step is then as far
    // off as it can be, leaving room for two frames of 1 ms without one.
    for (const auto before = steps(); steps() == before;)
        runShortFrame();
    const auto before = steps();
    Service<Input>().Press("Use");
    runShortFrame();
    // By this second frame the press is no longer new, so it has to be remembered until physics
    // runs again.
    runShortFrame();
    // Without this check the test could pass for the wrong reason, with a physics step falling in
    // the same frame as the press.
    ASSERT_EQ(steps(), before);
    RunFrames(2);
    EXPECT_TRUE(Quest("QuestArmourer0").Finished());
    EXPECT_FALSE(At("Purple jungle/TrappedArmourer/Prisoner").IsActive());
    EXPECT_TRUE(At("Purple jungle/Armourer").IsActive());
}

TEST_F(QuestViewsTest, ThingsToCollectReturnOnEachVisitUntilTheirQuestIsFinished) {
    LaunchIn("Purple jungle", R"(<Object template="Quests/MoonHerb" position="10,2"/>)");
    // Takes the quest, so that the herbs picked up below count towards it.
    Quest("QuestHealer0").CompleteCondition.Execute();
    for (int visit = 0; visit < 3; ++visit) {
        Use();
        // Travelling to the same scene loads it afresh, which brings the herb back for the next of
        // the three visits.
        Play("travel Purple jungle\nuntil Purple jungle\nwait 0.5");
    }
    // Progress 1 was the collecting; three herbs bring it to 2, where the quest waits to be handed
    // in.
    ASSERT_EQ(Quest("QuestHealer0").Progress(), 2);
    Quest("QuestHealer0").CompleteCondition.Execute();
    EXPECT_FALSE(At("Purple jungle/MoonHerb").IsActive());
}

TEST_F(QuestViewsTest, TheLogListsQuestsUnderWayAndNeverGivesAwayTheLastLine) {
    LaunchArena();
    SceneObject& log = *HudObjects::Find("Quests");
    const auto description = [&] { return log.Require("Description/Text").RequireComponent<Text>().Value; };
    log.SetActive(true);
    RunFrames(2);
    EXPECT_TRUE(log.Require("Description/Empty").IsActive());

    // Closed while the quests change, so the list has to pick them up when it is opened again.
    log.SetActive(false);
    Quest("QuestHunter0").CompleteCondition.Execute();
    Quest("QuestHealer0").CompleteCondition.Execute();
    // With the herbs in hand just the report remains, yet the log must go on showing the
    // collecting text and not the line that follows.
    Give("Moon herb", 3);
    log.SetActive(true);
    RunFrames(2);
    EXPECT_EQ(log.GetComponentInChildren<ListView>()->Items().size(), 2u);
    EXPECT_EQ(description(), "Collect 3 moon herbs in the Purple jungle and bring them to Ilu in the village.\n"
                             "Reward: Moss amulet + 300 experience");
    // Rows count from 0, so this is the second one. It holds the hunter's quest although that was
    // started first: the list does not follow the order of starting.
    Play("click Quests/List/View/Rows/Row1");
    EXPECT_THAT(description(), HasSubstr("3 giants"));
}

} // namespace
} // namespace zephyrant
