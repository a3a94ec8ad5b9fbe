/*
 * Checks the quest rules without views: a fake trigger offers itself to a quest's current
 * condition, and the tests raise its events in place of a hero moving about. StartRules has to
 * come before quests are looked up, and a changed catalogue has to be written before that. Results
 * are read from quest progress, the hero's belongings and the notices collected on the way.
 */
#include "core/SmallCataloguesTest.h"
#include "kits/mvvm/SerializerStream.h"
#include "quests/model/IQuestTrigger.h"

namespace zephyrant {

using testing::ElementsAre;

namespace {

// Stores the speech key instead of displaying it, so a test can read what would be said and the
// condition can ask whether a speech is open.
struct FakeTrigger final : IQuestTrigger {
    FakeTrigger(QuestViewModel& quest, std::string name) : Served(quest), Name(std::move(name)) {}

    // Asks the condition that is current now, at the quest's present progress; once the quest
    // moves on, a trigger has to be offered anew.
    bool Offer() { return Served.CurrentCondition()->TrySubscribeView(*this, Served.Progress()); }

    const std::string& TriggerName() const override { return Name; }
    QuestViewModel& Quest() const override { return Served; }
    void ShowQuestion() override {}
    void ShowAttention() override {}
    void ReloadSymbols() override { Speech.clear(); }
    void DisableSymbols() override { Speech.clear(); }
    bool IsSpeechShown() const override { return !Speech.empty(); }
    void ShowSpeech(const std::string& key) override { Speech = key; }
    // Kept with the trigger, so what the condition subscribed lasts as long as the trigger does.
    void AddSubscription(Subscription subscription) override { Held += std::move(subscription); }

    QuestViewModel& Served;
    std::string Name;
    std::string Speech;
    Subscriptions Held;
};

class QuestRulesTest : public SmallCataloguesTest {
protected:
    static std::vector<std::string> OpenQuests() {
        std::vector<std::string> open;
        for (const QuestPtr& quest : Game().Quests)
            if (quest->IsAvailable())
                open.push_back(quest->Identifier);
        return open;
    }
};

TEST_F(QuestRulesTest, TalkingTakesTwoUsesWithoutLeavingInBetween) {
    StartRules();
    // The first has the wrong name for an open quest; the second belongs to a quest that is not
    // open at the start.
    EXPECT_FALSE(FakeTrigger(Quest("QuestFarm0"), "Miller").Offer());
    EXPECT_FALSE(FakeTrigger(Quest("QuestFarm2"), "Farmer").Offer());
    FakeTrigger farmer(Quest("QuestFarm0"), "farmer");
    ASSERT_TRUE(farmer.Offer());
    farmer.HeroUsed.Raise();
    // Leaving cancels the first use, so the next one merely shows the speech again and the one
    // after that starts the quest.
    farmer.HeroLeft.Raise();
    farmer.HeroUsed.Raise();
    EXPECT_EQ(farmer.Speech, "Prefabs/Hello");
    EXPECT_FALSE(Quest("QuestFarm0").Active());
    farmer.HeroUsed.Raise();
    EXPECT_TRUE(Quest("QuestFarm0").Active());
}

TEST_F(QuestRulesTest, CarriedItemsFinishAQuestOnTheSpotAndOpenJustOneMore) {
    StartRules();
    EXPECT_THAT(OpenQuests(), ElementsAre("QuestFarm0", "QuestMill0"));
    // One bolt more than the quest needs. The count still stops at 2/2, and the backpack below
    // shows that the spare bolt goes as well.
    for (const char* name : {"Bolt", "Bolt", "Bolt", "Gear"})
        Give(name);
    // Drops the notices from picking the items up, so that the list below starts with the quest's
    // own.
    Notices.clear();
    Quest("QuestFarm0").CompleteCondition.Execute();

    EXPECT_THAT(Notices, ElementsAre("1/2 Bolt collected", "2/2 Bolt collected", "1/1 Gear collected", "+1 Ring",
                                     "Quest completed"));
    EXPECT_THAT(Backpack(), ElementsAre("Plastic Helm", "", "", "", "", "Ring", "", "", "", ""));
    EXPECT_EQ(Hero().Experience(), 50);
    EXPECT_THAT(OpenQuests(), ElementsAre("QuestFarm1", "QuestMill0"));
}

TEST_F(QuestRulesTest, ArmingAgainCountsNothingTwice) {
    StartRules();
    QuestViewModel& gears = Quest("QuestMill0");
    Give("Gear");
    // The gear already carried counts once although the quest is armed twice. With the next gear
    // that makes 2; counting either one double would show 3/3.
    gears.IsAvailable = true;
    gears.IsAvailable = true;
    Give("Gear");
    EXPECT_EQ(gears.CurrentCondition()->ToString(), "Find Gear: 2/3");

    Give("Gear");
    EXPECT_TRUE(gears.Finished());
    gears.CompleteCondition.Execute();
    // Completing a finished quest once more must not pay the 7 experience again.
    gears.CompleteCondition.Execute();
    EXPECT_EQ(Hero().Experience(), 7);
}

TEST_F(QuestRulesTest, LoadingArmsOnlyTheSavedCondition) {
    StartRules();
    // Put straight into the slots so that the loaded condition finds all three gears when it is
    // armed, and finishes without a further pickup.
    for (std::size_t slot = 0; slot < 3; ++slot)
        Hero().Backpack.Set(slot, Item("Gear"));
    Quest("QuestMill0").Read(SerializerStream::FromText(R"({"IsAvailable":true, "Progress":0})"));
    EXPECT_TRUE(Quest("QuestMill0").Finished());
    EXPECT_EQ(Hero().Experience(), 7);
}

TEST_F(QuestRulesTest, KillsCountOnlyInTheirSceneAndAPlaceMayNeedUsing) {
    StartRules();
    QuestViewModel& rats = Quest("QuestFarm1");
    rats.IsAvailable = true;
    // Of the events up to the first check just one counts, the kill in BARN: this one is in
    // another scene, and removing a rat or clearing the list is no kill.
    Kill("Rat");
    Game().SceneName = "BARN";
    Game().Enemies.Remove(Spawn("Rat"));
    Game().Enemies.Clear();
    Kill("Rat");
    EXPECT_THAT(Notices, ElementsAre("1/2 Rat killed"));
    Kill("Rat");
    ASSERT_EQ(rats.Progress(), 1);

    FakeTrigger gate(rats, "Gate");
    ASSERT_TRUE(gate.Offer());
    // The stay alone is not enough; the argument has to be true for the place to count.
    gate.HeroStayed.Raise(false);
    EXPECT_FALSE(rats.Finished());
    gate.HeroStayed.Raise(true);
    EXPECT_TRUE(rats.Finished());
}

TEST_F(QuestRulesTest, MalformedCatalogueStopsTheKernelWithItsNameAndLine) {
    // The faulty element stands on the second line in all of these, which is why one expected
    // position, \":2\", fits them all.
    for (const std::string entries :
         {"\n<Description/>", "<Quest/>\n<QuestCondition Target='a;b' AmountRequired='1'/>",
          "<Quest/>\n<QuestCondition Type='goto'/>", "\n<Quest",
          // Which became 0, or were taken.
          "<Quest/>\n<QuestCondition Target='a' AmountRequired='nan'/>",
          "<Quest/>\n<QuestCondition Target='a' AmountRequired='0'/>", "\n<Quest RewardExperience='-5'/>"}) {
        WriteCatalogue("QuestDescriptors", entries);
        // Restarted after writing, so that StartRules meets the new catalogue and not what was
        // loaded in the round before.
        Restart();
        StartRules();
        EXPECT_FALSE(Kernel::IsLoaded());
        EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("QuestDescriptors.xml:2"))) << entries;
    }
}

} // namespace

} // namespace zephyrant
