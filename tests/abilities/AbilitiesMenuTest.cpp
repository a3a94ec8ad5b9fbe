/*
 * Drives the abilities menu with clicks and keys in a running game, and compares it with what the
 * hero holds. The fixture launches the arena and opens the menu, so a test body starts inside it.
 * The plain tests cover the price, the slots, the arrow keys and the loss of a weapon. The random
 * test keeps a model of its own beside the game: each move acts on both, and Check compares them
 * afterwards.
 */
#include "abilities/model/CreatureAbilityController.h"
#include "abilities/view/AbilitiesMenuView.h"
#include "core/model/HudObjects.h"
#include "items/model/AbstractItemController.h"
#include "platform/ui/Image.h"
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

    // Lists the four slots in order, with a dash for an empty one. Each entry is followed by a
    // space, so the expected strings end in one, too.
    static std::string Slots() {
        std::string names;
        for (int slot = 1; slot <= 4; ++slot)
            names += (Hero().AbilitySlot(slot)() ? Hero().AbilitySlot(slot)()->Descriptor().Name : "-") + " ";
        return names;
    }

    static AbilitiesMenuView& Menu() { return *HudObjects::Find<AbilitiesMenuView>("AbilitiesMenu"); }
};

// PikeShot costs 50. With 49 gold the purchase is refused, and with one more it succeeds and
// leaves exactly 0, which also relies on the hero starting without gold.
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

    // Opening the menu again starts with nothing picked, hence the empty description.
    Play("click AbilitiesMenu/CloseButton\nclick AbilitiesButton");
    EXPECT_EQ(Menu().Description->Value, "");
}

TEST_F(AbilitiesMenuTest, SlotsTakeOwnedAbilitiesThatFitAndSwap) {
    Hero().AddGold(60);
    // The bought PikeShot is still picked and goes into slot 2. Slot 3 then waits, and the click
    // on slot 1 swaps the two, which moves PowerShot from 1 to 3 and leaves 1 empty.
    ClickAll({"PikeShot", "Buy", "Ability2", "Ability3", "Ability1"});
    EXPECT_EQ(Slots(), "- PikeShot PowerShot - ");
    // Slot 4 waits and takes PowerShot, which may fill two slots at once. Only 10 gold is left for
    // ShieldBlock, and slot 1 stays empty. SlowShot is picked last and not placed, so the cost
    // shown is its 100.
    ClickAll({"Ability4", "PowerShot", "ShieldBlock", "Buy", "Ability1", "Ability1", "SlowShot"});
    EXPECT_EQ(Slots(), "- PikeShot PowerShot PowerShot ");
    EXPECT_EQ(Menu().GoldCost->Value, "100");
}

TEST_F(AbilitiesMenuTest, KeysAloneReachEveryButton) {
    Hero().AddGold(1000);
    std::set<std::string> reached;
    // The fixed seed makes the walk the same on each run. It ends as soon as all buttons have been
    // selected, with 4000 steps as the limit.
    Random walk(1);
    constexpr std::array Arrows{Key::LeftArrow, Key::RightArrow, Key::UpArrow, Key::DownArrow};
    Menu().ButtonClicked("Luck");
    for (int step = 0; step < 4000 && reached.size() < Menu().Buttons().size(); ++step) {
        Tap(Arrows[walk.Range(0, 4)]);
        if (Menu().Buttons().contains(SelectedName()))
            reached.insert(SelectedName());
    }
    // One button for each ability, and five more: the four slots and "Buy".
    EXPECT_EQ(reached.size(), CreatureAbilityController::AbilitiesCache().size() + 5);
}

/// A player who wears, takes off, sells or throws away weapons, buys, fills and swaps slots and opens and closes the
/// menu at random, against a small model of the rules: taking a weapon off empties the slots that no longer fit,
/// wearing one fills none. After every click the menu shows what the hero holds: an ability's own picture in a full
/// slot, the slot's empty picture in an empty one, and "Buy" offered only for a picked ability that is not owned yet.
class AbilitiesMenuRandomTest : public AbilitiesMenuTest, public testing::WithParamInterface<std::uint64_t> {
protected:
    AbilitiesMenuRandomTest() : random_(GetParam()) {
        for (int slot = 1; slot <= 4; ++slot)
            slots_[slot - 1] = Hero().AbilitySlot(slot)();
        // Slot 4 starts empty, so its picture serves as the model of an empty slot. It has to be
        // read before the first move.
        emptyPicture_ = Picture(4).Sprite;
        Hero().AddGold(400);
    }

    static Image& Picture(int slot) {
        return Menu().Buttons().at("Ability" + std::to_string(slot))->RequireComponent<Image>();
    }

    static bool Fits(const AbilityPtr& ability) {
        return ability->IsAbilitySelectable(Hero().GetWeaponAnimationType());
    }

    // A waiting slot comes before a picked ability. With slot 1 waiting, a click on slot 3 swaps
    // entries 0 and 2; a second click on slot 1 itself would swap nothing and just end the wait. A
    // picked ability is dropped after the click even if it did not fit.
    void ClickSlot(int slot) {
        Click("AbilitiesMenu/Ability" + std::to_string(slot));
        if (waiting_) {
            std::swap(slots_[slot - 1], slots_[*waiting_ - 1]);
            Clear();
        } else if (picked_) {
            if (Fits(picked_))
                slots_[slot - 1] = picked_;
            Clear();
        } else {
            waiting_ = slot;
        }
    }

    // An owned ability fills the waiting slot if it fits, and the wait ends either way. In the
    // other cases, such as an ability not yet owned, the click gives up the waiting slot and picks
    // the ability.
    void ClickAbility(const AbilityPtr& ability) {
        Click("AbilitiesMenu/" + ability->Descriptor().Name);
        if (waiting_ && ability->IsPurchased()) {
            if (Fits(ability))
                slots_[*waiting_ - 1] = ability;
            Clear();
        } else {
            Clear();
            picked_ = ability;
        }
    }

    void ClickBuy() {
        if (!picked_ || !Menu().Buttons().at("Buy")->Interactable)
            return;
        // Worked out before the click, because a purchase lowers the gold. "Buy" is offered for an
        // unowned ability whatever the hero's gold, so both outcomes occur.
        const bool canPay = Hero().Gold() >= picked_->Descriptor().GoldCost;
        Click("AbilitiesMenu/Buy");
        EXPECT_EQ(picked_->IsPurchased(), canPay);
    }

    void Reopen() {
        Play("click AbilitiesMenu/CloseButton\nclick AbilitiesButton");
        Clear();
    }

    /// Out of the menu, into the inventory or the store and back, as a player changes weapons.
    void InInventory(const std::function<void()>& change, bool isStore = false) {
        Play("click AbilitiesMenu/CloseButton");
        if (isStore)
            HudObjects::Open("BuySell");
        else
            Play("click InventoryButton");
        change();
        // The number of panels to leave differs, so cancel is pressed until time runs again, at
        // most three times.
        for (int press = 0; press < 3 && GameClock().TimeScale() == 0; ++press)
            Play("press UICancel");
        Play("click AbilitiesButton");
        Clear();
        // The model judges only by the weapon worn at the end of the visit. A change that took a
        // weapon off and put it back within one visit would empty the hero's slots but not these.
        for (AbilityPtr& slot : slots_)
            if (slot && !Fits(slot))
                slot = nullptr;
    }

    /// Sells what the right hand holds, or throws it away.
    void PartWithTheWeapon(bool isSold) {
        InInventory(
            [&] {
                // With an empty hand the move is still a visit to the store or the inventory, and
                // the slots are checked after it.
                if (!Hero().CreatureEquipment()->WeaponRight())
                    return;
                Play(isSold ? "click BuySell/SellButton\nclick Sell/WeaponRight\nclick Sell/DeleteButton"
                            : "click Inventory/WeaponRight\nclick Inventory/DeleteButton");
                EXPECT_EQ(Hero().CreatureEquipment()->WeaponRight(), nullptr);
            },
            isSold);
    }

    static std::optional<int> EmptyBackpackSlot() {
        for (int slot = 0; slot < Hero().BackpackLength(); ++slot)
            if (!Hero().Backpack[slot])
                return slot;
        return std::nullopt;
    }

    void Wear(const char* weapon) {
        InInventory([&] {
            const std::optional<int> slot = EmptyBackpackSlot();
            // With a full backpack there is no place to put the new weapon, and the move becomes a
            // plain visit.
            if (!slot)
                return;
            Hero().Backpack.Set(*slot, AbstractItemController::Instance().CreateItem(weapon));
            Play(fmt::format("click Inventory/Slot{}\nclick Inventory/WeaponRight", *slot));
        });
    }

    void TakeOff() {
        InInventory([&] {
            for (const char* hand : {"WeaponRight", "WeaponLeft"}) {
                const auto& worn = std::string(hand) == "WeaponRight" ? Hero().CreatureEquipment()->WeaponRight
                                                                      : Hero().CreatureEquipment()->WeaponLeft;
                // A free slot is looked up anew for each hand, since the weapon from the right
                // hand has just filled the one found before.
                if (const std::optional<int> slot = EmptyBackpackSlot(); worn() && slot)
                    Play(fmt::format("click Inventory/{}\nclick Inventory/Slot{}", hand, *slot));
            }
        });
    }

    void Clear() {
        picked_ = nullptr;
        waiting_.reset();
    }

    // Puts the picture of a slot into words, so that a failed comparison says what was seen. The
    // sprite is looked up among all abilities, and a picture left over from another ability
    // therefore appears under its name.
    std::string Shown(int slot) {
        const Image& picture = Picture(slot);
        for (const AbilityPtr& ability : CreatureAbilityController::AbilitiesCache())
            if (const std::string& name = ability->Descriptor().Name;
                picture.Sprite && Menu().ButtonPicture(name) == picture.Sprite)
                return fmt::format("{} at {:.2f}", name, picture.Color.A);
        return fmt::format("{} at {:.2f}", picture.Sprite == emptyPicture_ ? "empty" : "another picture",
                           picture.Color.A);
    }

    // A full slot is opaque, an empty one faded to a tenth.
    std::string Expected(int slot) const {
        const AbilityPtr& ability = slots_[slot - 1];
        return ability ? fmt::format("{} at 1.00", ability->Descriptor().Name) : "empty at 0.10";
    }

    void Check(const std::string& story) {
        for (int slot = 1; slot <= 4; ++slot) {
            ASSERT_EQ(Hero().AbilitySlot(slot)(), slots_[slot - 1]) << "slot " << slot << story;
            ASSERT_EQ(Shown(slot), Expected(slot)) << "slot " << slot << story;
        }
        ASSERT_EQ(Menu().Buttons().at("Buy")->Interactable, picked_ && !picked_->IsPurchased()) << story;
        ASSERT_EQ(Menu().Details->IsActive(), picked_ != nullptr) << story;
    }

    Random random_;
    // Slot numbers count from 1 and the array from 0, so slot 4 is entry 3.
    std::array<AbilityPtr, 4> slots_;
    // Between moves at most one of picked_ and waiting_ is set: picking an ability clears the
    // waiting slot, and a slot starts to wait only when nothing is picked.
    AbilityPtr picked_;
    std::optional<int> waiting_;
    Sprite emptyPicture_;
};

TEST_P(AbilitiesMenuRandomTest, ShowsWhatTheHeroHoldsAfterEveryClick) {
    constexpr const char* Abilities[] = {"PowerShot", "PikeShot", "SlowShot", "ShieldBlock", "Luck"};
    constexpr const char* Weapons[] = {"Pulse gun", "Scout rifle", "Hull mallet"};
    // Collects the moves made so far, so that a failure prints the whole way that led to it.
    std::string story;
    for (int move = 0; move < 60; ++move) {
        // The draw runs from 0 to 99, so the bounds are percentages: 30 for slots, 30 for
        // abilities, 10 for buying, 8 for reopening, 12 for wearing, and 5 each for taking off and
        // parting with a weapon.
        const int draw = random_.Range(0, 100);
        if (draw < 30) {
            // Range leaves out its upper end, so this gives 1 to 4.
            const int slot = random_.Range(1, 5);
            story += fmt::format("\nslot {}", slot);
            ClickSlot(slot);
        } else if (draw < 60) {
            const char* name = Abilities[random_.Range(0, static_cast<int>(std::size(Abilities)))];
            story += fmt::format("\n{}", name);
            ClickAbility(CreatureAbilityController::FindAbility(name));
        } else if (draw < 70) {
            story += "\nbuy";
            ClickBuy();
        } else if (draw < 78) {
            story += "\nclose and open";
            Reopen();
        } else if (draw < 90) {
            const char* weapon = Weapons[random_.Range(0, static_cast<int>(std::size(Weapons)))];
            story += fmt::format("\nwear {}", weapon);
            Wear(weapon);
        } else if (draw < 95) {
            story += "\ntake off";
            TakeOff();
        } else {
            const bool isSold = random_.Chance(0.5f);
            story += isSold ? "\nsell the weapon" : "\nthrow the weapon away";
            PartWithTheWeapon(isSold);
        }
        Check(story);
        // A failed ASSERT returns only from the function it stands in. Without this test the loop
        // would go on with a model that no longer matches the game.
        if (HasFatalFailure())
            return;
    }
}

// The end is left out here as well: seeds 1 to 8 each run as a test of their own, 480 moves in
// all.
INSTANTIATE_TEST_SUITE_P(Seeds, AbilitiesMenuRandomTest, testing::Range<std::uint64_t>(1, 9));

/// Taking the rifle off empties the slots, and wearing it again fills none: the hero puts the abilities back.
TEST_F(AbilitiesMenuTest, ASlotEmptiedByTakingTheWeaponOffShowsEmptyUntilFilledAgain) {
    // Taken from slot 2 before anything is clicked, which relies on that slot being empty at the
    // start.
    const Sprite empty = Menu().Buttons().at("Ability2")->RequireComponent<Image>().Sprite;
    Play("click AbilitiesMenu/CloseButton\nclick InventoryButton\nclick Inventory/WeaponRight\nclick Inventory/Slot5");
    // The rest has a meaning only if the slots were really emptied, so the test stops here
    // otherwise.
    ASSERT_EQ(Slots(), "- - - - ");
    Play("click Inventory/Slot5\nclick Inventory/WeaponRight\nclick Inventory/CloseButton\nclick AbilitiesButton");
    EXPECT_EQ(Slots(), "- - - - ");
    const Image& first = Menu().Buttons().at("Ability1")->RequireComponent<Image>();
    EXPECT_EQ(first.Sprite, empty) << "no ghost of the ability that the slot held";
    ClickAll({"PowerShot", "Ability1"});
    EXPECT_EQ(Slots(), "PowerShot - - - ");
    // The same image is read again after the refill: it has to show the ability's own picture, and
    // at full opacity instead of the faded look of an empty slot.
    EXPECT_EQ(first.Sprite, Menu().ButtonPicture("PowerShot"));
    EXPECT_EQ(first.Color.A, 1);
}

} // namespace zephyrant
