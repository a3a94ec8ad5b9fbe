/*
 * Checks the hero's rules for levels, gold, healing, attacks, weapons, backpack and abilities. The
 * tests act through commands and properties, pass time with RunSeconds, and read back the hero's
 * state and the Notices texts. Setting the time scale to 0 plays a pause: seconds still run, but
 * the game clock stands.
 */
#include "core/SmallCataloguesTest.h"
#include "creatures/model/MyCharacterController.h"

namespace zephyrant {

using testing::ElementsAre;

class HeroRulesTest : public SmallCataloguesTest {
protected:
    HeroRulesTest() { StartRules(); }

    Subscriptions held;
};

// Experience thresholds are totals: 1200 is past 348 and 1162 but short of 2892, so one gain
// climbs from level 1 to 3, reports 2 and 3, and leaves 2892 as the next goal.
TEST_F(HeroRulesTest, OneLargeGainGivesSeveralLevels) {
    std::vector<int> curve;
    for (int level = 1; level <= 9; ++level)
        curve.push_back(MyCharacterController::GetExperienceToLevel(level));
    EXPECT_THAT(curve, ElementsAre(77, 348, 1162, 2892, 6050, 11292, 19418, 31366, 48221));

    std::vector<int> reported;
    held += Service<LocalAnalytics>().Recorded.Subscribe(
        [&](const std::string&, const AnalyticsData& data) { reported.push_back(std::get<int>(data[0].second)); });
    Hero().AddExperience.Execute(1200);
    EXPECT_THAT(reported, ElementsAre(2, 3));
    EXPECT_THAT((std::array{Hero().Stats().Science(), Hero().Health(), Hero().ExperienceToNextLevel()}),
                ElementsAre(15, 35, 2892));
}

TEST_F(HeroRulesTest, GoldAndExperienceSaturate) {
    constexpr int Most = std::numeric_limits<int>::max();
    // A plain sum would overflow int in the second round; both totals and the next threshold stop
    // at the largest int instead.
    for (int i = 0; i < 2; ++i) {
        Hero().AddGold(Most);
        Hero().AddExperience.Execute(Most);
    }
    EXPECT_THAT((std::array{Hero().Gold(), Hero().Experience(), Hero().ExperienceToNextLevel()}), testing::Each(Most));
    EXPECT_EQ(Hero().Level(), 137);
}

TEST_F(HeroRulesTest, HealingCostsEnergyWhichComesBackInSteps) {
    Hero().Health = 1;
    Hero().Energy = 74;
    Hero().Heal.Execute();
    EXPECT_THAT(Notices, ElementsAre(Text("Other/Not enough energy")));
    // The heal takes 75 of the 77, which is why 74 was refused.
    Hero().Energy = 77;
    Hero().Heal.Execute();
    EXPECT_THAT((std::array{Hero().Health(), Hero().Energy()}), ElementsAre(8, 2));
    RunSeconds(1);
    EXPECT_EQ(Hero().Energy(), 27);
    // At the first second's pace of 25, energy would reach 252, so 107 shows the refill levelling
    // off.
    RunSeconds(9);
    EXPECT_EQ(Hero().Energy(), 107);
}

TEST_F(HeroRulesTest, HeldAttackKeepsItsRateAndRestsDuringAPause) {
    int attacks = 0;
    held += Hero().Attack.Subscribe([&](const auto&) { ++attacks; });
    Hero().CreatureProperties()->Dexterity = 0;
    RunSeconds(1);
    Hero().StartAttack.Execute();
    // A second start must not double the rate: two seconds give 4 attacks, not 8.
    Hero().StartAttack.Execute();
    RunSeconds(2);
    EXPECT_EQ(attacks, 4);
    GameClock().SetTimeScale(0);
    RunSeconds(2);
    GameClock().SetTimeScale(1);
    Hero().StopAttack.Execute();
    RunSeconds(2);
    EXPECT_EQ(attacks, 4);
}

TEST_F(HeroRulesTest, TwoHandWeaponsComeAndGoInBothHands) {
    // Each step starts from the hands the last one left, so the order matters. A two-hand weapon
    // fills both hands from either side, and replacing or clearing one half removes the other:
    // Shield on the right empties the left.
    const struct {
        bool IsLeft;
        const char* Weapon;
        const char* Left;
        const char* Right;
        WeaponAnimationType Style;
    } steps[] = {{true, "Sword", "Sword", "", WeaponAnimationType::Sword},
                 {false, "Shield", "Sword", "Shield", WeaponAnimationType::ShieldSword},
                 {true, "Hammer", "Hammer", "Hammer", WeaponAnimationType::Hammer},
                 {false, "Pulse gun", "Pulse gun", "Pulse gun", WeaponAnimationType::Rifle},
                 {false, "Shield", "", "Shield", WeaponAnimationType::Shield},
                 {false, "Hammer", "Hammer", "Hammer", WeaponAnimationType::Hammer},
                 {true, "", "", "", WeaponAnimationType::None}};
    const auto nameOf = [](const WeaponPtr& weapon) { return weapon ? weapon->Name() : ""; };
    for (const auto& step : steps) {
        (step.IsLeft ? Equipment().WeaponLeft : Equipment().WeaponRight) = Item<WeaponViewModel>(step.Weapon);
        EXPECT_EQ(nameOf(Equipment().WeaponLeft()), step.Left);
        EXPECT_EQ(nameOf(Equipment().WeaponRight()), step.Right);
        EXPECT_EQ(Hero().GetWeaponAnimationType(), step.Style);
    }
    EXPECT_EQ(Hero().Ability1(), nullptr);
}

TEST_F(HeroRulesTest, FullBackpackThrowsWhatDoesNotFitButMakesRoomForQuestItems) {
    std::vector<std::string> thrown;
    held += Hero().ThrowItem.Subscribe([&](const auto& command) { thrown.push_back(command.Argument->Name()); });
    for (int i = 0; i < 10; ++i)
        Give("Ring");
    EXPECT_EQ(Notices.back(), Text("Other/Inventory is full"));
    // Bolt takes slot 0 and pushes out the Plastic Helm, while gold goes to the purse and needs no
    // slot.
    Give("Bolt");
    Give("gold 25");
    EXPECT_THAT(thrown, ElementsAre("Ring", "Plastic Helm"));
    EXPECT_EQ(Backpack()[0], "Bolt");
    EXPECT_EQ(Hero().Gold(), 25);
    EXPECT_EQ(Notices.back(), "+25 " + Text("Items/Gold"));
}

TEST_F(HeroRulesTest, AbilityCostsEnergyAndCoolsDownInGameTime) {
    int uses = 0;
    held += Ability("PowerShot")->Execute.Subscribe([&](const auto&) { ++uses; });
    // Five orders make one use: slot 1 holds the shot, the other slots do nothing, and the second
    // press of 1 meets the cooldown.
    for (const int slot : {0, 2, 5, 1, 1})
        Hero().ExecuteAbility.Execute(slot);
    EXPECT_THAT((std::array{uses, Hero().Energy()}), ElementsAre(1, 75));

    GameClock().SetTimeScale(0);
    // Paused seconds do not count towards the cooldown.
    RunSeconds(2);
    EXPECT_FALSE(Ability("PowerShot")->IsEnabled());
    GameClock().SetTimeScale(1);
    RunSeconds(1);
    Hero().Energy = 29;
    Hero().ExecuteAbility.Execute(1);
    EXPECT_THAT((std::array{uses, Hero().Energy()}), ElementsAre(1, 29));
    EXPECT_THAT(Notices, ElementsAre(Text("Other/Not enough energy")));
}

TEST_F(HeroRulesTest, OnlyOwnedActiveAbilitiesOfTheWeaponsClassFitASlot) {
    using enum WeaponAnimationType;
    EXPECT_FALSE(Ability("ShieldBash")->IsAbilitySelectable(Shield));
    Ability("ShieldBash")->IsPurchased = true;
    Ability("Luck")->IsPurchased = true;
    // Luck below is bought too, yet fails, so owning an ability is not enough.
    EXPECT_TRUE(Ability("ShieldBash")->IsAbilitySelectable(ShieldSword));
    EXPECT_FALSE(Ability("PowerShot")->IsAbilitySelectable(ShieldSword));
    EXPECT_FALSE(Ability("Luck")->IsAbilitySelectable(None));
}

} // namespace zephyrant
