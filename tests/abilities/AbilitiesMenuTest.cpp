#include "abilities/model/CreatureAbilityController.h"
#include "abilities/view/AbilitiesMenuView.h"
#include "core/model/HudObjects.h"
#include "play/PlayTest.h"
#include "support/Clicking.h"

namespace zephyrant {

class AbilitiesMenuTest : public PlayTest {
protected:
    AbilitiesMenuTest() {
        LaunchArena();
        Play("click AbilitiesButton");
    }

    static void ClickAll(std::initializer_list<const char*> buttons) {
        for (const char* button : buttons)
            Click(std::string("AbilitiesMenu/") + button);
    }

    static std::string Slots() {
        std::string names;
        for (int slot = 1; slot <= 4; ++slot)
            names += (Hero().AbilitySlot(slot)() ? Hero().AbilitySlot(slot)()->Descriptor().Name : "-") + " ";
        return names;
    }

    static AbilitiesMenuView& Menu() { return *HudObjects::Find<AbilitiesMenuView>("AbilitiesMenu"); }
};

TEST_F(AbilitiesMenuTest, BuyingTakesExactlyThePrice) {
    const AbilityPtr pikeShot = CreatureAbilityController::FindAbility("PikeShot");
    Hero().AddGold(49);
    ClickAll({"PikeShot", "Buy"});
    EXPECT_FALSE(pikeShot->IsPurchased());
    Hero().AddGold(1);
    ClickAll({"Buy"});
    EXPECT_TRUE(pikeShot->IsPurchased());
    EXPECT_EQ(Hero().Gold(), 0);
    EXPECT_EQ(Menu().GoldCost->Value, "50");
    EXPECT_FALSE(Menu().Buttons().at("Buy")->Interactable);

    Play("click AbilitiesMenu/CloseButton\nclick AbilitiesButton");
    EXPECT_EQ(Menu().Description->Value, "");
}

TEST_F(AbilitiesMenuTest, SlotsTakeOwnedAbilitiesThatFitAndSwap) {
    Hero().AddGold(60);
    ClickAll({"PikeShot", "Buy", "Ability2", "Ability3", "Ability1"});
    EXPECT_EQ(Slots(), "- PikeShot PowerShot - ");
    ClickAll({"Ability4", "PowerShot", "ShieldBlock", "Buy", "Ability1", "Ability1", "SlowShot"});
    EXPECT_EQ(Slots(), "- PikeShot PowerShot PowerShot ");
    EXPECT_EQ(Menu().GoldCost->Value, "100");
}

TEST_F(AbilitiesMenuTest, KeysAloneReachEveryButton) {
    Hero().AddGold(1000);
    std::set<std::string> reached;
    Random walk(1);
    constexpr std::array Arrows{Key::LeftArrow, Key::RightArrow, Key::UpArrow, Key::DownArrow};
    Menu().ButtonClicked("Luck");
    for (int step = 0; step < 4000 && reached.size() < Menu().Buttons().size(); ++step) {
        Tap(Arrows[walk.Range(0, 4)]);
        if (Menu().Buttons().contains(SelectedName()))
            reached.insert(SelectedName());
    }
    EXPECT_EQ(reached.size(), CreatureAbilityController::AbilitiesCache().size() + 5);
}

} // namespace zephyrant
