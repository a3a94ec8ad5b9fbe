/*
 * Shows widgets on a canvas, works them by clicks and key taps as a player would, and reads the
 * result from their texts and states. Show() puts the given objects under "Ui" and lets the layout
 * settle before anything is clicked, so paths in the tests begin there.
 */
#include "kits/localization/Localization.h"
#include "kits/widgets/ControlMapper.h"
#include "kits/widgets/GUIEffects.h"
#include "kits/widgets/KeyHint.h"
#include "kits/widgets/ListView.h"
#include "kits/widgets/PrizeWheel.h"
#include "platform/ui/Text.h"
#include "support/Clicking.h"
#include "support/SceneTest.h"

namespace zephyrant {
namespace {

class WidgetsTest : public SceneTest {
protected:
    void Show(const std::string& objects) {
        Load("<Object name='Ui'><Canvas/>" + objects + "</Object>");
        SettleUi();
    }
};

TEST_F(WidgetsTest, LabelsFollowTheLanguage) {
    Show(R"(<Object name="Label" template="Ui/Label" Localize.Term="GUI/Apply"/>)");
    EXPECT_EQ(At<Text>("Ui/Label").Value, "Apply");
    Service<Localization>().SetCurrentLanguage("Spanish");
    // The label is not loaded again; it has to follow the change of language by itself.
    EXPECT_EQ(At<Text>("Ui/Label").Value, "Aplicar");
}

TEST_F(WidgetsTest, AKeyWhoseCaptionIsAWordHasItInEveryLanguage) {
    const Localization& texts = Service<Localization>();
    for (int code = 0; code < KeyCount; ++code) {
        const auto key = static_cast<Key>(code);
        const std::string label = KeyLabel(key);
        // "A", "7", "F4", "LB" and "/" read the same in any language; a word does not.
        if (KeyName(key).empty() || std::ranges::none_of(label, [](char c) { return std::islower(c); }))
            continue;
        // Every term has every language, as the shipped data's tests see to.
        EXPECT_TRUE(texts.HasTerm(fmt::format("Keys/{}", KeyName(key)))) << label;
    }
}

TEST_F(WidgetsTest, ALongListScrollsToItsLastRow) {
    Show(R"(<Object name="List" template="Ui/List"/>)");
    ListView& list = At<ListView>("Ui/List");
    // A row left over from before Clear() would shift the others, and Row19 would then read "18".
    list.AddItem("Stale");
    list.Clear();
    for (int i = 0; i < 20; ++i)
        list.AddItem(std::to_string(i));
    Click("Row19");
    EXPECT_EQ(Service<UiSystem>().Selected()->RequireComponent<ItemButton>().LabelText(), "19");
}

TEST_F(WidgetsTest, TheWheelPaysOnceASpinByWeightAndStopsOnTheField) {
    Show(R"(<Object name="Wheel"><PrizeWheel Disc="Disc" SpinSeconds="0.05" RestSeconds="0"/><Object name="Disc">
              <Object name="Rare"><PrizeReward Probability="1"/></Object>
              <Object name="Never" rotation="-120"><PrizeReward Probability="0"/></Object>
              <Object name="Common" rotation="-240"><PrizeReward Probability="3"/></Object>
            </Object></Object>)");
    PrizeWheel& wheel = At<PrizeWheel>("Ui/Wheel");
    std::map<std::string, int> wins;
    for (PrizeReward* reward : wheel.Rewards()) {
        // The wheel keeps the subscription. The handler takes reward by value, because the loop
        // variable is gone by the time a spin pays.
        wheel.Keep(reward->Rewarded.Subscribe([&wins, reward] {
            ++wins[reward->Object().Name()];
            // The winning field's own up axis must point up in the world, so the disc has stopped
            // with that field at the top.
            EXPECT_NEAR(reward->Object().LocalToWorld().Y.y, 1, 1e-4);
        }));
    }
    // The wheel has to turn even while the game is paused.
    GameClock().SetTimeScale(0);
    for (int spin = 0; spin < 200; ++spin) {
        wheel.Spin();
        // A spin during a spin must not pay again, or the sum below would exceed 200.
        wheel.Spin();
        ASSERT_TRUE(RunUntil([&] { return !wheel.IsSpinning(); }));
    }
    // A win of the field with probability 0 would be missing from this sum.
    EXPECT_EQ(wins["Rare"] + wins["Common"], 200);
    // The weights 1 and 3 give Rare a quarter of 200 spins, 50. The spread is about 6, so 20
    // leaves ample room for chance.
    EXPECT_NEAR(wins["Rare"], 50, 20);
}

TEST_F(WidgetsTest, AnEffectLeavesItsControlClickableAndAsItWas) {
    Show(
        R"(<Object name="Slot" template="Ui/Slot"><GUIEffects IsClickable="true" IsPopUp="true" IsRotation="true" AxisZ="true"/></Object>)");
    Click("Slot");
    EXPECT_EQ(SelectedName(), "Slot");
    EXPECT_NE(At("Ui/Slot").LocalRotation(), 0);
    At<GUIEffects>("Ui/Slot").DestroyNow();
    // Removing the effect in the middle of its movement must undo scale and rotation completely.
    EXPECT_EQ(At("Ui/Slot").LocalToWorld(), Affine());
}

TEST_F(WidgetsTest, TheRemappingScreenBindsRefusesAndCancels) {
    Show(
        R"(<Object name="Controls" template="Ui/Controls"/><Object name="Hint" template="Ui/KeyCap" KeyHint.Actions="Jump"/>)");
    ControlMapper::Find()->Open();
    Click("Jump/Primary");
    // A pad button is refused in this slot and the prompt stays. Had it been taken, the Enter that
    // follows would open the prompt anew.
    Tap(Key::PadA);
    Tap(Key::Enter);
    EXPECT_FALSE(At("Ui/Controls/Prompt").IsActive()) << "the chosen key must not also submit";
    EXPECT_EQ(At<Text>("Ui/Controls/Rows/Jump/Primary/Label").Value, "Enter");
    EXPECT_EQ(At<Text>("Ui/Hint/Label").Value, "Enter");

    // Enter on the selected slot opens the prompt again. The first Escape then closes only the
    // prompt, the second the screen.
    Tap(Key::Enter);
    Tap(Key::Escape);
    EXPECT_TRUE(ControlMapper::Find()->IsOpen());
    Tap(Key::Escape);
    EXPECT_FALSE(ControlMapper::Find()->IsOpen());
    Restart();
    // The new key must survive a restart, so it has to be stored and not just held in memory.
    EXPECT_EQ(Service<Input>().Map().ShownKey("Jump", false), Key::Enter);
}

} // namespace
} // namespace zephyrant
