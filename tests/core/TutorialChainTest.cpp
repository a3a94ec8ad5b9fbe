#include "core/model/HudObjects.h"
#include "core/model/ScriptLocalization.h"
#include "core/model/ZEFGameViewModel.h"
#include "core/view/GlobalGameService.h"
#include "creatures/model/MyCharacterViewModel.h"
#include "kits/widgets/GUIEffects.h"
#include "platform/online/LocalAnalytics.h"
#include "platform/ui/Button.h"
#include "play/PlayTest.h"
#include "quests/model/QuestViewModel.h"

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
        Expect(Terms::InventoryTutorial);
    }

    void TalkToMrQuozi() {
        StandAt("Wreckage/MrQuozi");
        for (int press = 0; press < 8 && !Game().Quests[0]->Finished(); ++press)
            Play("press Use\nwait 1");
    }

    static bool IsHighlighted(std::string_view path) { return HudObjects::Find<GUIEffects>(path) != nullptr; }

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
    Hero().AddDamage.Execute(Damage{.Value = 100000});
    Play("wait 4\nuntil Wreckage");
    PassFirstTwoSteps();
    Play("wait 2");
    EXPECT_EQ(GlobalGameService::MessageText(), "");

    TalkToMrQuozi();
    Play("click PortalButton\nwait 1\nclick WorldMapContent/Village\nuntil Village");
    EXPECT_TRUE(Game().IsTutorialCompleted());
}

} // namespace
} // namespace zephyrant
