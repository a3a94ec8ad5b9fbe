/*
 * Plays the tutorial from the main menu through the wreck to the village with scripted input, and
 * checks its hints, highlighted controls and progress numbers. Tutorial holds the launch and the
 * helpers; its tests walk the chain straight through, or leave, die, throw weapons away or switch
 * language on the way. StepTerms ties a progress number to its hint, and the later tests rest on
 * it: one leaves the wreck at successive frames, the other mixes obedience with random meddling. A
 * pause without a hint separates steps, so helpers wait with Expect before acting on the next one.
 */
#include "abilities/model/CreatureAbilityController.h"
#include "core/model/HudObjects.h"
#include "core/model/SceneNames.h"
#include "core/model/ScriptLocalization.h"
#include "core/model/ZEFGameViewModel.h"
#include "core/view/GlobalGameService.h"
#include "creatures/model/MyCharacterViewModel.h"
#include "creatures/view/EnemyView.h"
#include "items/model/AbstractItemController.h"
#include "items/model/InventorySlots.h"
#include "items/model/ItemKinds.h"
#include "kits/localization/Localization.h"
#include "kits/widgets/GUIEffects.h"
#include "platform/online/LocalAnalytics.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiProbe.h"
#include "play/PlayTest.h"
#include "quests/model/QuestViewModel.h"
#include "support/Clicking.h"

namespace zephyrant {
namespace {

namespace Terms = ScriptLocalization::Tutorial;
using testing::ElementsAre;

class Tutorial : public PlayTest {
protected:
    // Subscribes before the launch, so that progress reported while the game starts is recorded
    // too. The subscription is detached because no handle to it is kept.
    Tutorial() {
        const auto note = [this](const std::string& name, const AnalyticsData& data) {
            if (name == "TutorialProgress")
                Reported.push_back(std::get<int>(data.at(0).second));
        };
        Service<LocalAnalytics>().Recorded.Subscribe(note).Detach();
        Launch("MainMenuScene");
        GlobalGameService::Instance().AdvertisementDisabled = true;
        // Leaves each test at the start of the wreck, with the opening movie skipped and the first
        // hint not yet awaited.
        Play("click NewGameButton\nuntil Starting Movie\nclick SkipButton\nuntil Wreckage");
    }

    // Polls until the line shows the step's text, then gives up and throws. A gtest assertion
    // would leave just this helper and let the caller play on; the exception ends the whole test
    // from any depth. The term is evaluated on each poll, so the text is compared in the language
    // chosen at that moment.
    void Expect(ScriptLocalization::Term step) {
        if (!RunUntil([&] { return GlobalGameService::MessageText() == step(); }, 3))
            throw std::runtime_error(
                fmt::format("expected {}, not \"{}\"", step.Key, GlobalGameService::MessageText()));
    }

    // Moves the hero there directly instead of walking. The short wait lets the game run some
    // frames with the new position before the next command, such as a press of Use, depends on it.
    void StandAt(std::string_view path) {
        HeroObject().SetPosition(At(path).Position());
        Play("wait 0.2");
    }

    void PassFirstTwoSteps() {
        // Waiting for each hint matters: a key pressed during the pause between two steps would
        // come before the step that asks for it.
        Expect(Terms::MoveTutorial);
        Play("press Left");
        Expect(Terms::JumpTutorial);
        Play("press Jump");
    }

    void LootTheChest() {
        Expect(Terms::LootTutorial);
        StandAt("Wreckage/Chest");
        // The wait gives the chest time to drop its content, because StandAt looks up "Loot" by
        // its path right afterwards.
        Play("press Use\nwait 2");
        StandAt("Loot");
        Play("press Use");
    }

    /// Up to the ability steps, the rifle from the chest in hand.
    void WearTheLoot() {
        PassFirstTwoSteps();
        LootTheChest();
        Play("click InventoryButton");
        Expect(Terms::SelectWeaponTutorial);
        // In a normal start the rifle lands in Slot1, the second slot; TutorialWithABackpack
        // covers other places.
        Play("click Inventory/Slot1");
        Expect(Terms::EquipmentTutorial);
        Play("click Inventory/WeaponLeft");
        Expect(Terms::OpenAbilitiesTutorial);
    }

    void TalkToMrQuozi() {
        StandAt("Wreckage/MrQuozi");
        // One press advances the talk by a part at most, so it is repeated until the first quest
        // is finished. After eight presses it stops without an error, and the caller's next check
        // has to notice.
        for (int press = 0; press < 8 && !Game().Quests[0]->Finished(); ++press)
            Play("press Use\nwait 1");
    }

    // A control counts as highlighted as long as it carries a GUIEffects component, which is also
    // the mark PointedOut collects.
    static bool IsHighlighted(std::string_view path) { return HudObjects::Find<GUIEffects>(path) != nullptr; }

    static std::vector<std::string> PointedOut() {
        std::vector<std::string> paths;
        for (const SceneObject* object : At("_Cameras/GUI Camera/HUD").Subtree(false))
            if (object->GetComponent<GUIEffects>())
                paths.push_back(object->Path());
        return paths;
    }

    /// Clicks the controls that the step points out, one after another, until its hint goes.
    void ClickHighlighted() {
        // Hint and paths are both copied before the first click, since a click can end the step
        // and move the highlights elsewhere.
        const std::string hint = GlobalGameService::MessageText();
        const std::vector<std::string> highlighted = PointedOut();
        ASSERT_FALSE(highlighted.empty()) << hint;
        for (const std::string& path : highlighted)
            if (GlobalGameService::MessageText() == hint)
                Click(path);
    }

    std::vector<int> Reported;
};

TEST_F(Tutorial, AStepHighlightsItsControlsAndGivesThemBackAsTheyWere) {
    const Button& left = *HudObjects::Find<Button>("Moves/LeftButton");
    // A copy, because left refers to the live button, whose colors the highlight changes.
    const ColorSet before = left.Colors;
    Expect(Terms::MoveTutorial);
    EXPECT_TRUE(IsHighlighted("Moves/LeftButton") && IsHighlighted("Moves/RightButton"));
    EXPECT_EQ(left.Colors.Normal.A, 255);
    EXPECT_FALSE(At("Wreckage/AlienGuard").IsActive());

    Play("press Right");
    EXPECT_FALSE(IsHighlighted("Moves/LeftButton"));
    EXPECT_EQ(left.Colors, before);
    // The hint goes at once when the step is done, and the next one follows after a pause, hence
    // the Expect below.
    EXPECT_EQ(GlobalGameService::MessageText(), "");
    Expect(Terms::JumpTutorial);
    // Number 0 is reported ahead of the steps; 1 is the move step and 2 the jump step now on show.
    EXPECT_THAT(Reported, ElementsAre(0, 1, 2));
}

TEST_F(Tutorial, EveryStepKeepsItsHintUntilThePlayerHasDoneWhatItAsks) {
    const auto click = [this] { ClickHighlighted(); };
    // The table follows the order of the chain. Each action must finish its own step and no later
    // one, or the Expect for the next row fails.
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
             // The abilities menu is still open from the step before, so it is closed first. The
             // damage goes straight to the guard's model, which keeps aiming and shooting out of
             // this test.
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
             // Closes the quest log that the previous step opened, before the hero talks.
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
    // Remembered now, because wearing the rifle later swaps this gun into the backpack slot that
    // the rifle leaves.
    const ItemPtr pulseGun = Hero().CreatureEquipment()->WeaponRight();
    for (const auto& [hint, doIt] : steps) {
        Expect(hint);
        // A step that ended by itself, on a timer for instance, would have lost its hint after
        // this wait.
        Play("wait 2");
        ASSERT_EQ(GlobalGameService::MessageText(), hint()) << "gone before the player did anything";
        doIt();
    }
    EXPECT_TRUE(Game().IsTutorialCompleted());
    EXPECT_EQ(Hero().CreatureEquipment()->WeaponLeft()->Name(), "Scout rifle");
    EXPECT_EQ(Hero().Backpack[1], pulseGun);
    // Fifteen steps give the numbers 1 to 15, after the initial 0.
    EXPECT_THAT(Reported, ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15));
}

TEST_F(Tutorial, LeavingBetweenTwoStepsStartsNoFurtherOne) {
    Expect(Terms::MoveTutorial);
    // The journey starts right after the move step is done, within the pause before the jump step.
    // The wait of 2 at the end outlasts that pause, so a step started late would show up.
    Play("press Right\ntravel Spaceship\nuntil Spaceship\nwait 2");
    EXPECT_THAT(Reported, ElementsAre(0, 1));
    EXPECT_EQ(GlobalGameService::MessageText(), "");
    EXPECT_FALSE(IsHighlighted("Abilities/JumpButton"));
}

TEST_F(Tutorial, DyingWithAWeaponInTheBackpackStillLeadsToTheVillage) {
    PassFirstTwoSteps();
    LootTheChest();
    Expect(Terms::InventoryTutorial);
    // Death brings the hero back to a fresh wreck, where the chain starts again at its first step,
    // but the rifle is still in the backpack.
    Hero().AddDamage.Execute(Damage{.Value = 100000});
    Play("wait 4\nuntil Wreckage");
    PassFirstTwoSteps();
    // After the jump step no further hint comes, so the rest is played without guidance: finish
    // the first quest, then take the portal.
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
    // Deletes the worn gun first and the looted rifle in Slot1 second, so that neither hand nor
    // backpack holds a weapon.
    Play("click Inventory/WeaponLeft\nclick Inventory/DeleteButton\nclick Inventory/Slot1\nclick "
         "Inventory/DeleteButton");
    ASSERT_EQ(Hero().CreatureEquipment()->WeaponLeft(), nullptr);
    Expect(Terms::OpenAbilitiesTutorial);
    Play("click AbilitiesButton");
    Expect(Terms::BuyAbilitiesTutorial);
    Play("click AbilitiesMenu/PowerShot");
    // Power shot fits only a rifle, and there is no weapon left to fight the guard with.
    Expect(Terms::HealTutorial);
    // Numbers 6, 9 and 10, for wearing the weapon, choosing a slot and combat, are reported
    // although their steps are passed over.
    EXPECT_THAT(Reported, ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11));
}

TEST_F(Tutorial, AfterTheMenuIsOpenedAgainTheSlotStepPointsOutPowerShotFirst) {
    WearTheLoot();
    Play("click AbilitiesButton");
    Expect(Terms::BuyAbilitiesTutorial);
    Play("click AbilitiesMenu/PowerShot");
    Expect(Terms::SelectAbilitiesTutorial);
    EXPECT_TRUE(IsHighlighted("AbilitiesMenu/Ability2"));

    // With the menu closed its controls cannot be clicked, so the step points at the button that
    // opens it again.
    Play("press UICancel");
    EXPECT_TRUE(IsHighlighted("MenuButtons/AbilitiesButton"));
    Play("click AbilitiesButton");
    // Reopening has dropped the earlier pick, so the step begins again with the ability instead of
    // the slot.
    EXPECT_TRUE(IsHighlighted("AbilitiesMenu/PowerShot"));
    EXPECT_FALSE(IsHighlighted("AbilitiesMenu/Ability2"));
    // The slot may be clicked before the ability. The step stays until both are chosen, whichever
    // comes first.
    Play("click AbilitiesMenu/Ability2");
    EXPECT_TRUE(IsHighlighted("AbilitiesMenu/PowerShot")) << "a slot waits for an ability";
    EXPECT_EQ(GlobalGameService::MessageText(), Terms::SelectAbilitiesTutorial());
    Play("click AbilitiesMenu/PowerShot");
    Expect(Terms::CombatTutorial);
    EXPECT_EQ(Hero().Ability2(), CreatureAbilityController::FindAbility("PowerShot"));
}

TEST_F(Tutorial, ThePickStepPointsOutBuyOnlyWhileItWouldBuy) {
    WearTheLoot();
    // The same ability record that the menu uses, so changing its flag below changes what the menu
    // offers.
    const AbilityPtr powerShot = CreatureAbilityController::FindAbility("PowerShot");
    const Button& buy = *HudObjects::Find<Button>("AbilitiesMenu/Buy");
    Play("click AbilitiesButton");
    Expect(Terms::BuyAbilitiesTutorial);
    EXPECT_THAT(PointedOut(), ElementsAre(testing::EndsWith("AbilitiesMenu/PowerShot"))) << "Power shot is owned";
    EXPECT_FALSE(buy.Interactable);

    // A hero who does not own it yet is led to buy it once it is picked.
    powerShot->IsPurchased = false;
    Play("click AbilitiesMenu/PowerShot");
    // Picking the ability does not end the step while it is unpurchased; the highlight moves from
    // the ability to the button.
    EXPECT_THAT(PointedOut(), ElementsAre(testing::EndsWith("AbilitiesMenu/Buy")));
    EXPECT_TRUE(buy.Interactable);
    Play("click AbilitiesMenu/Buy");
    EXPECT_TRUE(powerShot->IsPurchased());
    Expect(Terms::SelectAbilitiesTutorial);
    EXPECT_FALSE(buy.Interactable) << "nothing left to buy";
}

TEST_F(Tutorial, TheHintOnShowFollowsAChangeOfLanguage) {
    Expect(Terms::MoveTutorial);
    // Kept as a string, since calling the term again after the switch gives the Spanish text.
    const std::string english = Terms::MoveTutorial();
    Service<Localization>().SetCurrentLanguage("Spanish");
    EXPECT_NE(Terms::MoveTutorial(), english);
    // Checked without waiting: the line has to be translated by the switch itself, not by a later
    // step.
    EXPECT_EQ(GlobalGameService::MessageText(), Terms::MoveTutorial());
    // Reached even when a check above fails, because EXPECT lets the test go on where ASSERT would
    // return.
    Service<Localization>().SetCurrentLanguage("English");
}

/// How many backpack slots are full before the chest is looted: the rifle lands in the next one.
class TutorialWithABackpack : public Tutorial, public testing::WithParamInterface<int> {};

TEST_P(TutorialWithABackpack, PointsOutTheLootWhereverItLandsAndWaitsUntilItIsWorn) {
    const int filled = GetParam();
    PassFirstTwoSteps();
    Expect(Terms::LootTutorial);
    // Overwrites the whole backpack, including what the hero started with. With filled at 3, slots
    // 0 to 2 get a helm and the others are emptied, so the rifle lands in Slot3.
    for (int slot = 0; slot < Hero().BackpackLength(); ++slot)
        Hero().Backpack.Set(slot,
                            slot < filled ? AbstractItemController::Instance().CreateItem("Plastic Helm") : nullptr);
    LootTheChest();
    Expect(Terms::InventoryTutorial);
    Play("click InventoryButton");
    Expect(Terms::SelectWeaponTutorial);
    // Checks the slots before the loot as well: for 3, Slot0 to Slot2 must be plain and Slot3
    // highlighted.
    for (int slot = 0; slot <= filled; ++slot)
        EXPECT_EQ(IsHighlighted(fmt::format("Inventory/Slot{}", slot)), slot == filled) << slot;

    Play(fmt::format("click Inventory/Slot{}", filled));
    Expect(Terms::EquipmentTutorial);
    EXPECT_TRUE(IsHighlighted("Inventory/WeaponLeft"));
    // Picking the rifle up from its slot is not enough; the hint must outlast this wait until the
    // weapon is worn.
    Play("wait 2");
    EXPECT_EQ(GlobalGameService::MessageText(), Terms::EquipmentTutorial());
    Play("click Inventory/WeaponLeft");
    Expect(Terms::OpenAbilitiesTutorial);
    EXPECT_EQ(Hero().CreatureEquipment()->WeaponLeft()->Name(), "Scout rifle");
}

// An empty backpack, one item and several items, so the loot lands in Slot0, Slot1 and Slot3.
INSTANTIATE_TEST_SUITE_P(Slots, TutorialWithABackpack, testing::Values(0, 1, 3));

/// The term of each step, in the order of the steps: the step reported as "Progress" n shows the n-th.
constexpr ScriptLocalization::Term StepTerms[] = {
    Terms::MoveTutorial,          Terms::JumpTutorial,         Terms::LootTutorial,
    Terms::InventoryTutorial,     Terms::SelectWeaponTutorial, Terms::EquipmentTutorial,
    Terms::OpenAbilitiesTutorial, Terms::BuyAbilitiesTutorial, Terms::SelectAbilitiesTutorial,
    Terms::CombatTutorial,        Terms::HealTutorial,         Terms::OpenQuestLogTutorial,
    Terms::TalkTutorial,          Terms::OpenGameMapTutorial,  Terms::TravelTutorial};

/// Whether the line shows the hint of a step, in the language chosen.
bool ShowsAStepsHint() {
    const std::string shown = GlobalGameService::MessageText();
    // An empty line is no hint, so it is ruled out before the terms are compared.
    return !shown.empty() &&
           std::ranges::any_of(StepTerms, [&](ScriptLocalization::Term term) { return shown == term(); });
}

TEST_F(Tutorial, LeftAtAnyFrameOfAStepItHoldsNothingOfTheWreckAndShowsNoHintOutsideIt) {
    // Leaving at each frame from the end of a step to past the start of the next, so that the wait between the two
    // steps runs out before, during and after the change of scene.
    std::optional<int> hintOutside;
    int frame = 0;
    // Refers to hintOutside and frame, which are declared earlier and so outlive the subscription.
    // Just the first hint seen outside is kept, with the frame number of the round that caused it.
    const Subscription watch = App().On(Phase::FrameEnd).Subscribe([&] {
        if (!hintOutside && !Service<World>().Find(SceneNames::Wreckage) && ShowsAStepsHint())
            hintOutside = frame;
    });
    // At 60 frames a second the waits run from 0 to 44/60, about 0.73 seconds.
    constexpr int Frames = 45;
    for (frame = 0; frame < Frames; ++frame) {
        Expect(Terms::MoveTutorial);
        Play("press Left");
        Expect(Terms::JumpTutorial);
        Play(fmt::format("press Jump\nwait {}\ntravel Village\nuntil Village\nwait 1", frame / 60.0));
        ASSERT_THAT(TakeErrors(), testing::IsEmpty()) << "left " << frame << " frames after the jump";
        ASSERT_FALSE(hintOutside) << "the village shows a hint of the wreck, left " << *hintOutside
                                  << " frames after the jump: " << GlobalGameService::MessageText();
        // Back in the wreck the chain starts over, which is what the first Expect of the next
        // round relies on.
        Play("travel Wreckage\nuntil Wreckage");
    }
}

/// A player who does what the hint says, and in between anything at all: throws things away, takes them off, wears,
/// sells and buys them, opens and closes panels, changes the language, leaves the wreck and quits to come back.
/// Whatever was done, the hint on show in every frame is the current step's, in the language chosen, and the village is
/// reached.
class RandomTutorial : public Tutorial, public testing::WithParamInterface<std::uint64_t> {
protected:
    // The base constructor has already played as far as the wreck, so step_ is still 0 here and
    // takes its value from the next report.
    RandomTutorial() : random_(GetParam()) { Watch(); }

    /// Of each new run of the game.
    void Watch() {
        GlobalGameService::Instance().AdvertisementDisabled = true;
        const auto note = [this](const std::string& name, const AnalyticsData& data) {
            if (name == "TutorialProgress")
                step_ = std::get<int>(data.at(0).second);
        };
        // The old subscriptions belong to the previous run and are dropped before the new ones are
        // made. ComeBack calls this again after a relaunch.
        watchers_.clear();
        watchers_.push_back(Service<LocalAnalytics>().Recorded.Subscribe(note));
        watchers_.push_back(App().On(Phase::FrameEnd).Subscribe([this] { CheckHint(); }));
    }

    void CheckHint() {
        // Keeps the first mismatch, as later frames would repeat or blur it. It is stored rather
        // than asserted because this runs inside a frame callback; the test's loop reads it after
        // each move.
        if (mismatch_)
            return;
        if (!Service<World>().Find(SceneNames::Wreckage)) {
            if (ShowsAStepsHint())
                mismatch_ =
                    fmt::format("step {} shows \"{}\" outside the wreck", step_, GlobalGameService::MessageText());
            return;
        }
        const std::string shown = GlobalGameService::MessageText();
        // Guards the index below. Step 1 maps to StepTerms[0] and step 15 to StepTerms[14]; at
        // step 0 no hint is right.
        const bool isStep = step_ >= 1 && step_ <= static_cast<int>(std::size(StepTerms));
        // An empty line is allowed at any step, as there is a pause between steps.
        if (!shown.empty() && !(isStep && shown == StepTerms[step_ - 1]()))
            mismatch_ =
                fmt::format("step {} shows \"{}\" in {}", step_, shown, Service<Localization>().CurrentLanguage());
    }

    template <class List>
    auto AnyOf(const List& list) {
        // The upper bound of Range is exclusive, so the index stays inside the list. An empty list
        // has nothing to return, which is why callers check lists that may be empty.
        return list[random_.Range(0, static_cast<int>(std::size(list)))];
    }

    /// Runs a command that may well fail, as a player's try may: a control that is covered or gone.
    bool Try(std::string_view commands) {
        // Recorded before playing, so that Story also shows commands that failed. Commands ahead
        // of the failing one have already taken effect.
        history_.push_back(std::string(commands));
        try {
            Play(commands);
        } catch (const std::exception&) {
            return false;
        }
        // A random click may have chosen to quit. ComeBack then relaunches before it calls Try
        // itself, so the two do not call each other endlessly.
        if (App().IsQuitRequested())
            ComeBack();
        return true;
    }

    /// Clicks what the step points out; what covers it goes first.
    void ClickPointedOut() {
        const auto paths = PointedOut();
        // Takes the first control only. If the click fails, one cancel removes a covering panel
        // and a later move tries again.
        if (!paths.empty() && !Try("click " + paths.front()))
            Try("press UICancel");
    }

    void CloseEverything() {
        // Stopped game time is taken as the sign of an open panel. When time is running, no cancel
        // is sent at all.
        for (int press = 0; press < 4 && GameClock().TimeScale() == 0; ++press)
            Try("press UICancel\nwait 0.1");
    }

    void Loot() {
        CloseEverything();
        StandAt("Wreckage/Chest");
        Try("press Use\nwait 1.5");
        // The chest may give nothing this time, for instance because it was opened before, so the
        // drop is looked for before standing at it.
        if (Service<World>().Find("Loot")) {
            StandAt("Loot");
            Try("press Use");
        }
    }

    void Fight() {
        CloseEverything();
        const SceneObject& guard = At("Wreckage/AlienGuard");
        // Places the hero 3 units to the left of the guard; the press of Right then turns him
        // towards it. If one burst does not kill the guard, the hint stays and a later move fires
        // again.
        HeroObject().SetPosition(guard.Position() - Vec2{3, 0});
        Try("press Right\nhold Fire\nwait 1.5\nrelease Fire");
    }

    void TravelToTheVillage() {
        CloseEverything();
        Try("click PortalButton\nwait 0.5\nclick WorldMapContent/Village");
    }

    /// What the hint says, read as a player reads it.
    void DoWhatTheHintSays() {
        if (GlobalGameService::MessageText().empty()) {
            // Between two steps, or after a chain that ended early, with only the first quest and the way out left.
            const int before = step_;
            Try("wait 0.7");
            // Returns if the wait brought a new step or a hint. Of the remaining cases, only step
            // 3 without a hint means that the chain has ended, as it does when the rifle is
            // already in the backpack; at other steps the next move simply waits again.
            if (step_ != before || !GlobalGameService::MessageText().empty() || step_ != 3)
                return;
            CloseEverything();
            if (!Game().Quests[0]->Finished())
                TalkToMrQuozi();
            else
                TravelToTheVillage();
            return;
        }
        // The cases are the reported progress numbers. Those not listed, such as 4 to 9, are done
        // by clicking what is highlighted.
        switch (step_) {
        case 1:
            Try("press Right");
            break;
        case 2:
            Try("press Jump");
            break;
        case 3:
            Loot();
            break;
        case 10:
            // Meddling may have removed the weapon during the combat step, and then the
            // highlighted control leads to wearing one again.
            Hero().CreatureEquipment()->WeaponLeft() ? Fight() : ClickPointedOut();
            break;
        case 11:
            Try("press Heal");
            break;
        case 13:
            CloseEverything();
            TalkToMrQuozi();
            break;
        default:
            ClickPointedOut();
        }
        Try("wait 0.1");
    }

    void OpenInventory() {
        if (!HudObjects::IsOpen("Inventory"))
            Try("click InventoryButton");
    }

    /// The backpack's slots and the equipment's, as the inventory names its buttons.
    static std::vector<std::string> SlotNames(bool isFull) {
        std::vector<std::string> names;
        InventorySlots slots(Hero());
        const auto add = [&](std::string_view name) {
            // Turns the slot's content into a bool before comparing, so one helper serves both the
            // full and the empty list.
            if (!!slots.Get(name) == isFull)
                names.push_back(std::string(name));
        };
        for (std::size_t slot = 0; slot < Hero().Backpack.Count(); ++slot)
            add(InventorySlots::SlotName(slot));
        for (const std::string_view name : InventorySlots::EquipmentNames())
            add(name);
        return names;
    }

    /// There is no merchant in the wreck, so the store is opened as a merchant opens it.
    void Trade(const std::string& panel) {
        HudObjects::Open("BuySell");
        Try(fmt::format("click BuySell/{}Button", panel));
        const auto full = SlotNames(true);
        // Buying draws from slots 0 to 29, filled or not, while selling takes a slot the hero has
        // filled. With nothing to sell, it also draws a number, so AnyOf never gets an empty list.
        const std::string slot =
            panel == "Buy" || full.empty() ? fmt::format("Slot{}", random_.Range(0, 30)) : AnyOf(full);
        Try(fmt::format("click {0}/{1}\nclick {0}/DeleteButton", panel, slot));
    }

    void ComeBack() {
        // Continue where it is offered, which it is once there is a saved hero; a new game otherwise.
        if (App().IsQuitRequested() || random_.Chance(0.5f)) {
            // The new seed is drawn from this test's own generator, so a relaunch varies and yet
            // repeats with the same parameter.
            Options.Seed = random_.Next();
            Relaunch("MainMenuScene");
            Watch();
        } else {
            CloseEverything();
            Try("press UIMenuPause\nwait 0.2\nclick MainMenuButton\nuntil MainMenuScene");
        }
        // Continuing leads straight to the village, which ends the test's loop. Without a saved
        // hero the click fails and a new game starts.
        if (!Try("click ContinueButton\nuntil Village"))
            Try("click NewGameButton\nuntil Starting Movie\nclick SkipButton\nuntil Wreckage");
    }

    void Meddle() {
        // One draw from 0 to 99 picks the action, each branch taking the span up to its bound.
        // Throwing away covers 0 to 14, so 15 in 100, and coming back covers 80 to 82, so 3 in
        // 100.
        const int draw = random_.Range(0, 100);
        const auto slotsFull = SlotNames(true);
        const auto slotsEmpty = SlotNames(false);
        if (draw < 15) {
            OpenInventory();
            if (!slotsFull.empty())
                Try(fmt::format("click Inventory/{}\nclick Inventory/DeleteButton", AnyOf(slotsFull)));
        } else if (draw < 30) {
            OpenInventory();
            // Both lists mix backpack and equipment slots, so the same two clicks can wear an
            // item, take it off or just move it.
            if (!slotsFull.empty() && !slotsEmpty.empty())
                Try(fmt::format("click Inventory/{}\nclick Inventory/{}", AnyOf(slotsFull), AnyOf(slotsEmpty)));
        } else if (draw < 40) {
            OpenInventory();
            if (!slotsFull.empty())
                Try(fmt::format("click Inventory/{}\nclick Inventory/{}", AnyOf(slotsFull),
                                AnyOf(InventorySlots::EquipmentNames())));
        } else if (draw < 45) {
            Trade("Sell");
        } else if (draw < 50) {
            Trade("Buy");
        } else if (draw < 70) {
            constexpr const char* Panels[] = {"InventoryButton", "AbilitiesButton", "QuestlogButton", "PortalButton"};
            Try(random_.Chance(0.5f) ? std::string("press UICancel") : fmt::format("click {}", AnyOf(Panels)));
        } else if (draw < 80) {
            const auto& languages = Service<Localization>().Languages();
            // From the next frame on, CheckHint compares with the new language, so a hint left
            // untranslated is recorded as a mismatch.
            Service<Localization>().SetCurrentLanguage(AnyOf(languages).Name);
        } else if (draw < 83) {
            ComeBack();
        } else if (draw < 85) {
            // Out of the wreck at any moment of a step, and back to begin again.
            Try(fmt::format("wait {:.2f}\ntravel Spaceship\nuntil Spaceship\nwait 0.5\ntravel Wreckage\nuntil Wreckage",
                            random_.Range(0.0f, 0.6f)));
        } else if (const auto controls = ClickableControls(); !controls.empty()) {
            Try("click " + AnyOf(controls));
        }
    }

    std::string Story() const {
        // Keeps the last 30 entries: with 45, it starts at 15. The size is unsigned, so
        // subtracting 30 from a shorter history would wrap around.
        const std::size_t from = history_.size() > 30 ? history_.size() - 30 : 0;
        return fmt::format("seed {}, step {}:\n{}", GetParam(), step_,
                           fmt::join(history_.begin() + static_cast<std::ptrdiff_t>(from), history_.end(), "\n"));
    }

    Random random_;
    int step_ = 0;
    std::optional<std::string> mismatch_;
    std::vector<std::string> history_;
    // Declared last and therefore destroyed first, so no callback can run on members that are
    // already gone.
    std::vector<Subscription> watchers_;
};

TEST_P(RandomTutorial, ReachesTheVillageWithTheHintOfTheStepOnShowInEveryFrame) {
    // An upper limit, so that a chain which gets stuck fails with its story instead of looping
    // forever.
    constexpr int Moves = 600;
    for (int move = 0; move < Moves && Game().SceneName() != SceneNames::Village; ++move) {
        // Four moves in ten meddle on average, and the others follow the hint.
        random_.Chance(0.4f) ? Meddle() : DoWhatTheHintSays();
        ASSERT_FALSE(mismatch_) << *mismatch_ << "\n" << Story();
        ASSERT_THAT(TakeErrors(), testing::IsEmpty()) << Story();
    }
    EXPECT_EQ(Game().SceneName(), SceneNames::Village) << Story();
}

// The end of the range is exclusive, so the seeds are 1 to 12.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomTutorial, testing::Range<std::uint64_t>(1, 13));

} // namespace
} // namespace zephyrant
