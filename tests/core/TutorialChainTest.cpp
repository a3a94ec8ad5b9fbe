#include "abilities/model/CreatureAbilityController.h"
#include "core/model/HudObjects.h"
#include "core/model/ScriptLocalization.h"
#include "core/model/ZEFGameViewModel.h"
#include "core/view/GlobalGameService.h"
#include "creatures/model/MyCharacterViewModel.h"
#include "creatures/view/EnemyView.h"
#include "items/model/AbstractItemController.h"
#include "items/model/ItemKinds.h"
#include "kits/localization/Localization.h"
#include "kits/widgets/GUIEffects.h"
#include "platform/online/LocalAnalytics.h"
#include "platform/ui/Button.h"
#include "play/PlayTest.h"
#include "quests/model/QuestViewModel.h"
#include "support/Clicking.h"

namespace zephyrant {
namespace {

namespace Terms = ScriptLocalization::Tutorial;
using testing::ElementsAre;

class Tutorial : public PlayTest {
protected:
    Tutorial() {
        const auto note = [this](const std::string& name, const AnalyticsData& data) {
            if (name == "TutorialProgress")
                Reported.push_back(std::get<int>(data.at(0).second));
        };
        Service<LocalAnalytics>().Recorded.Subscribe(note).Detach();
        Launch("MainMenuScene");
        GlobalGameService::Instance().AdvertisementDisabled = true;
        Play("click NewGameButton\nuntil Starting Movie\nclick SkipButton\nuntil Wreckage");
    }

    void Expect(ScriptLocalization::Term step) {
        if (!RunUntil([&] { return GlobalGameService::MessageText() == step(); }, 3))
            throw std::runtime_error(
                fmt::format("expected {}, not \"{}\"", step.Key, GlobalGameService::MessageText()));
    }

    void StandAt(std::string_view path) {
        HeroObject().SetPosition(At(path).Position());
        Play("wait 0.2");
    }

    void PassFirstTwoSteps() {
        Expect(Terms::MoveTutorial);
        Play("press Left");
        Expect(Terms::JumpTutorial);
        Play("press Jump");
    }

    void LootTheChest() {
        Expect(Terms::LootTutorial);
        StandAt("Wreckage/Chest");
        Play("press Use\nwait 2");
        StandAt("Loot");
        Play("press Use");
    }

    void TalkToMrQuozi() {
        StandAt("Wreckage/MrQuozi");
        for (int press = 0; press < 8 && !Game().Quests[0]->Finished(); ++press)
            Play("press Use\nwait 1");
    }

    static bool IsHighlighted(std::string_view path) { return HudObjects::Find<GUIEffects>(path) != nullptr; }

    /// Clicks the controls that the step points out, one after another, until its hint goes.
    void ClickHighlighted() {
        const std::string hint = GlobalGameService::MessageText();
        std::vector<std::string> highlighted;
        for (const SceneObject* object : At("_Cameras/GUI Camera/HUD").Subtree(false))
            if (object->GetComponent<GUIEffects>())
                highlighted.push_back(object->Path());
        ASSERT_FALSE(highlighted.empty()) << hint;
        for (const std::string& path : highlighted)
            if (GlobalGameService::MessageText() == hint)
                Click(path);
    }

    std::vector<int> Reported;
};

TEST_F(Tutorial, AStepHighlightsItsControlsAndGivesThemBackAsTheyWere) {
    const Button& left = *HudObjects::Find<Button>("Moves/LeftButton");
    const ColorSet before = left.Colors;
    Expect(Terms::MoveTutorial);
    EXPECT_TRUE(IsHighlighted("Moves/LeftButton") && IsHighlighted("Moves/RightButton"));
    EXPECT_EQ(left.Colors.Normal.A, 255);
    EXPECT_FALSE(At("Wreckage/AlienGuard").IsActive());

    Play("press Right");
    EXPECT_FALSE(IsHighlighted("Moves/LeftButton"));
    EXPECT_EQ(left.Colors, before);
    EXPECT_EQ(GlobalGameService::MessageText(), "");
    Expect(Terms::JumpTutorial);
    EXPECT_THAT(Reported, ElementsAre(0, 1, 2));
}

TEST_F(Tutorial, EveryStepKeepsItsHintUntilThePlayerHasDoneWhatItAsks) {
    const auto click = [this] { ClickHighlighted(); };
    const struct {
        ScriptLocalization::Term Hint;
        std::function<void()> Do;
    } steps[] = {
        {Terms::MoveTutorial, [this] { Play("press Right"); }},
        {Terms::JumpTutorial, [this] { Play("press Jump"); }},
        {Terms::LootTutorial, [this] { LootTheChest(); }},
        {Terms::InventoryTutorial, click},
        {Terms::SelectWeaponTutorial, click},
        {Terms::EquipmentTutorial, click},
        {Terms::OpenAbilitiesTutorial, click},
        {Terms::BuyAbilitiesTutorial, click},
        {Terms::SelectAbilitiesTutorial, click},
        {Terms::CombatTutorial,
         [this] {
             Play("press UICancel");
             At("Wreckage/AlienGuard")
                 .RequireComponent<EnemyView>()
                 .Model()
                 .AddDamage.Execute(Damage{.Value = 1000000});
         }},
        {Terms::HealTutorial, [this] { Play("press Heal"); }},
        {Terms::OpenQuestLogTutorial, click},
        {Terms::TalkTutorial,
         [this] {
             Play("press UICancel");
             TalkToMrQuozi();
         }},
        {Terms::OpenGameMapTutorial, click},
        {Terms::TravelTutorial,
         [this] {
             Play("wait 1");
             ClickHighlighted();
             Play("until Village");
         }},
    };
    const ItemPtr pulseGun = Hero().CreatureEquipment()->WeaponRight();
    for (const auto& [hint, doIt] : steps) {
        Expect(hint);
        Play("wait 2");
        ASSERT_EQ(GlobalGameService::MessageText(), hint()) << "gone before the player did anything";
        doIt();
    }
    EXPECT_TRUE(Game().IsTutorialCompleted());
    EXPECT_EQ(Hero().CreatureEquipment()->WeaponLeft()->Name(), "Scout rifle");
    EXPECT_EQ(Hero().Backpack[1], pulseGun);
    EXPECT_THAT(Reported, ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15));
}

TEST_F(Tutorial, LeavingBetweenTwoStepsStartsNoFurtherOne) {
    Expect(Terms::MoveTutorial);
    Play("press Right\ntravel Spaceship\nuntil Spaceship\nwait 2");
    EXPECT_THAT(Reported, ElementsAre(0, 1));
    EXPECT_EQ(GlobalGameService::MessageText(), "");
    EXPECT_FALSE(IsHighlighted("Abilities/JumpButton"));
}

TEST_F(Tutorial, DyingWithAWeaponInTheBackpackStillLeadsToTheVillage) {
    PassFirstTwoSteps();
    LootTheChest();
    Expect(Terms::InventoryTutorial);
    Hero().AddDamage.Execute(Damage{.Value = 100000});
    Play("wait 4\nuntil Wreckage");
    PassFirstTwoSteps();
    Play("wait 2");
    EXPECT_EQ(GlobalGameService::MessageText(), "");

    TalkToMrQuozi();
    Play("click PortalButton\nwait 1\nclick WorldMapContent/Village\nuntil Village");
    EXPECT_TRUE(Game().IsTutorialCompleted());
}

TEST_F(Tutorial, WithBothRiflesThrownAwayTheStepsThatNeedOneArePassed) {
    PassFirstTwoSteps();
    LootTheChest();
    Expect(Terms::InventoryTutorial);
    Play("click InventoryButton");
    Expect(Terms::SelectWeaponTutorial);
    Play("click Inventory/WeaponLeft\nclick Inventory/DeleteButton\nclick Inventory/Slot1\nclick "
         "Inventory/DeleteButton");
    ASSERT_EQ(Hero().CreatureEquipment()->WeaponLeft(), nullptr);
    Expect(Terms::OpenAbilitiesTutorial);
    Play("click AbilitiesButton");
    Expect(Terms::BuyAbilitiesTutorial);
    Play("click AbilitiesMenu/PowerShot");
    // Power shot fits only a rifle, and there is no weapon left to fight the guard with.
    Expect(Terms::HealTutorial);
    EXPECT_THAT(Reported, ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11));
}

TEST_F(Tutorial, AfterTheMenuIsOpenedAgainTheSlotStepPointsOutPowerShotFirst) {
    PassFirstTwoSteps();
    LootTheChest();
    Play("click InventoryButton");
    Expect(Terms::SelectWeaponTutorial);
    Play("click Inventory/Slot1");
    Expect(Terms::EquipmentTutorial);
    Play("click Inventory/WeaponLeft");
    Expect(Terms::OpenAbilitiesTutorial);
    Play("click AbilitiesButton");
    Expect(Terms::BuyAbilitiesTutorial);
    Play("click AbilitiesMenu/PowerShot");
    Expect(Terms::SelectAbilitiesTutorial);
    EXPECT_TRUE(IsHighlighted("AbilitiesMenu/Ability2"));

    Play("press UICancel");
    EXPECT_TRUE(IsHighlighted("MenuButtons/AbilitiesButton"));
    Play("click AbilitiesButton");
    EXPECT_TRUE(IsHighlighted("AbilitiesMenu/PowerShot"));
    EXPECT_FALSE(IsHighlighted("AbilitiesMenu/Ability2"));
    Play("click AbilitiesMenu/Ability2");
    EXPECT_TRUE(IsHighlighted("AbilitiesMenu/PowerShot")) << "a slot waits for an ability";
    EXPECT_EQ(GlobalGameService::MessageText(), Terms::SelectAbilitiesTutorial());
    Play("click AbilitiesMenu/PowerShot");
    Expect(Terms::CombatTutorial);
    EXPECT_EQ(Hero().Ability2(), CreatureAbilityController::FindAbility("PowerShot"));
}

TEST_F(Tutorial, TheHintOnShowFollowsAChangeOfLanguage) {
    Expect(Terms::MoveTutorial);
    const std::string english = Terms::MoveTutorial();
    Service<Localization>().SetCurrentLanguage("Spanish");
    EXPECT_NE(Terms::MoveTutorial(), english);
    EXPECT_EQ(GlobalGameService::MessageText(), Terms::MoveTutorial());
    Service<Localization>().SetCurrentLanguage("English");
}

/// How many backpack slots are full before the chest is looted: the rifle lands in the next one.
class TutorialWithABackpack : public Tutorial, public testing::WithParamInterface<int> {};

TEST_P(TutorialWithABackpack, PointsOutTheLootWhereverItLandsAndWaitsUntilItIsWorn) {
    const int filled = GetParam();
    PassFirstTwoSteps();
    Expect(Terms::LootTutorial);
    for (int slot = 0; slot < Hero().BackpackLength(); ++slot)
        Hero().Backpack.Set(slot,
                            slot < filled ? AbstractItemController::Instance().CreateItem("Plastic Helm") : nullptr);
    LootTheChest();
    Expect(Terms::InventoryTutorial);
    Play("click InventoryButton");
    Expect(Terms::SelectWeaponTutorial);
    for (int slot = 0; slot <= filled; ++slot)
        EXPECT_EQ(IsHighlighted(fmt::format("Inventory/Slot{}", slot)), slot == filled) << slot;

    Play(fmt::format("click Inventory/Slot{}", filled));
    Expect(Terms::EquipmentTutorial);
    EXPECT_TRUE(IsHighlighted("Inventory/WeaponLeft"));
    Play("wait 2");
    EXPECT_EQ(GlobalGameService::MessageText(), Terms::EquipmentTutorial());
    Play("click Inventory/WeaponLeft");
    Expect(Terms::OpenAbilitiesTutorial);
    EXPECT_EQ(Hero().CreatureEquipment()->WeaponLeft()->Name(), "Scout rifle");
}

INSTANTIATE_TEST_SUITE_P(Slots, TutorialWithABackpack, testing::Values(0, 1, 3));

} // namespace
} // namespace zephyrant
