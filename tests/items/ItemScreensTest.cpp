/*
 * Plays item handling in a running arena: picking up, equipping, opening chests, trading and
 * gambling. Tests place objects near the hero, then act through scripted clicks, single keys or
 * direct calls to a screen, and finally compare the backpack, the gold and the equipment. Slot 0
 * of the backpack is taken at the start, so a newly gained item is expected in slot 1 unless a
 * test empties slot 0 first.
 */
#include "core/model/HudObjects.h"
#include "items/model/AbstractItemController.h"
#include "items/model/InventorySlots.h"
#include "items/view/AbstractItemView.h"
#include "items/view/InventoryView.h"
#include "platform/ui/Text.h"
#include "play/PlayTest.h"
#include "support/Clicking.h"

namespace zephyrant {

class ItemScreensTest : public PlayTest {
protected:
    /// Puts the hero in front of an object made from that template.
    void StandAt(const std::string& original, const std::string& fields = {}) {
        // The fields are pasted into the element as further attributes, so they must be written as
        // valid XML.
        LaunchArena(R"(<Object name="Thing" position="10.5,2" template=")" + original + "\" " + fields + "/>");
        Play("wait 0.5");
    }

    // The result is dereferenced at once, so the screen must exist when this is called.
    static InventoryView& Screen(std::string_view name) { return *HudObjects::Find<InventoryView>(name); }
    static std::string NameAt(std::size_t slot) { return Hero().Backpack[slot] ? Hero().Backpack[slot]->Name() : ""; }

    /// Everything carried, worn or lying on the ground; a two-hand weapon counts once.
    static std::multiset<ItemPtr> AllItems() {
        // A set, because a two-hand weapon is found in both weapon slots and must count once.
        std::set<ItemPtr> worn;
        for (const std::string_view name : InventorySlots::EquipmentNames())
            worn.insert(InventorySlots(Hero()).Get(name));
        // From here on duplicates are kept, so that an item present both in the backpack and on
        // the ground shows up as a difference.
        std::multiset<ItemPtr> all(worn.begin(), worn.end());
        all.insert(Hero().Backpack.begin(), Hero().Backpack.end());
        for (AbstractItemView* lying : Service<World>().FindComponents<AbstractItemView>())
            all.insert(Share(lying->Model()));
        // Empty slots were collected as null; their number changes as items move, so they must not
        // take part in the comparison.
        all.erase(nullptr);
        return all;
    }
};

TEST_F(ItemScreensTest, GoldIsTakenOnTouchAndAQuestItemOnUse) {
    LaunchArena(R"(<Object template="Props/GoldPile" position="10,2" GoldLootView.Count="25"/>
                   <Object template="Props/QuestItem" position="10,2" AbstractItemView.Identifier="Moon herb"/>)");
    Play("wait 0.5");
    // The gold arrives without a press of Use, while the herb waits for one.
    EXPECT_EQ(Hero().Gold(), 25);
    EXPECT_EQ(NameAt(1), "");
    Use();
    // A second use must not take the herb again; the joined names would then hold it twice.
    Use();
    EXPECT_EQ(NameAt(1) + NameAt(2), "Moon herb");
    EXPECT_EQ(Hero().Gold(), 25);
}

TEST_F(ItemScreensTest, AnItemPlacedByHandTakesItsValuesFromTheScene) {
    LaunchArena(R"(<Object template="Props/Loot" position="10,2">
        <AbstractItemView OverrideViewModel="true"><Initial Name="Moon herb" Price="7"/></AbstractItemView></Object>)");
    Play("wait 0.5");
    Use();
    ASSERT_EQ(NameAt(1), "Moon herb");
    EXPECT_EQ(Hero().Backpack[1]->Price(), 7);
}

TEST_F(ItemScreensTest, ChestsOpenOnce) {
    LaunchArena(R"(<Object template="Props/Chest" position="10,2" Chest.ChestLevel="5"/>
                   <Object template="Props/Chest" position="10.5,2" Chest.LootName="Scout rifle"/>)");
    Play("wait 0.5\npress Use\nwait 1.5");
    const int gold = Hero().Gold();
    EXPECT_THAT(gold, testing::AllOf(testing::Ge(5), testing::Le(12)));
    // The first press opens only one of the two chests, the one with gold.
    EXPECT_EQ(NameAt(1), "");
    // The second press opens the other chest and the third finds nothing left to open, so the gold
    // stays the same.
    Play("press Use\nwait 1.5\npress Use\nwait 1");
    EXPECT_EQ(NameAt(1) + NameAt(2), "Scout rifle");
    EXPECT_EQ(Hero().Gold(), gold);
}

TEST_F(ItemScreensTest, ItemCreatorDropsWhatTheCatalogueHas) {
    // The unknown name yields nothing and does not keep the next action from running.
    LaunchArena(R"xml(<Object position="10,2" template="Props/Switch"><ItemCreator ItemTemplate="Props/Loot"/>
        <ActiveObject Action="CreateItem(No such thing); CreateItem(Gold 7)"/></Object>)xml");
    Play("wait 0.5\npress Use\nwait 0.5");
    EXPECT_EQ(Hero().Gold(), 7);
}

TEST_F(ItemScreensTest, RandomPressesNeverLoseOrDuplicateAnItem) {
    LaunchArena();
    Hero().Level = 5;
    std::vector<std::string> buttons;
    // Weapon slots are entered four times, so that the random presses often hit the cases where
    // one weapon fills both hands.
    for (const std::string_view name : InventorySlots::EquipmentNames())
        buttons.insert(buttons.end(), name.starts_with("Weapon") ? 4 : 1, std::string(name));
    for (std::size_t slot = 0; slot < 10; ++slot)
        buttons.push_back(InventorySlots::SlotName(slot));
    Play("click InventoryButton");

    for (int round = 0; round < 20; ++round) {
        // Slots 0 to 5 get weapons and the next two get items of any drawn type. The levels from 3
        // to 6 reach past the hero's level 5.
        for (std::size_t slot = 0; slot < 8; ++slot)
            Hero().Backpack.Set(slot, slot < 6
                                          ? AbstractItemController::Instance().CreateRandomItem(ItemType::Weapon, 3, 6)
                                          : AbstractItemController::Instance().CreateRandomItem(3, 6));
        // Taken after the refill, because filling the slots replaces what was in them.
        const auto before = AllItems();
        for (int press = 0; press < 300; ++press) {
            if (GameRandom().Chance(0.01f))
                Screen("Inventory").DeleteButtonPressed();
            Screen("Inventory").ButtonPressed(buttons[GameRandom().Range(0, static_cast<int>(buttons.size()))]);
            ASSERT_EQ(AllItems(), before) << "round " << round << ", press " << press;
        }
        Play("click Inventory/CloseButton\nclick InventoryButton");
    }
}

TEST_F(ItemScreensTest, KeysAloneEquipAndThrowAway) {
    LaunchArena();
    Tap(Key::I);
    ASSERT_EQ(SelectedName(), "Slot0");
    // The first Enter picks up the helm, and the arrows then lead to the helmet slot, where the
    // last Enter puts it on.
    Tap(Key::Enter);
    for (const Key key : {Key::RightArrow, Key::RightArrow, Key::UpArrow, Key::UpArrow, Key::UpArrow, Key::Enter})
        Tap(key);
    ASSERT_NE(Hero().CreatureEquipment()->Helmet(), nullptr);

    for (const Key key : {Key::Enter, Key::RightArrow, Key::RightArrow})
        Tap(key);
    ASSERT_EQ(SelectedName(), "DeleteButton");
    Tap(Key::Enter);
    Tap(Key::Escape);
    Play("wait 0.5");
    EXPECT_EQ(Hero().CreatureEquipment()->Helmet(), nullptr);
    // The thrown helm lies within reach, and it returns to slot 0, which has been empty since it
    // was put on.
    Use();
    EXPECT_EQ(NameAt(0), "Plastic Helm");
}

TEST_F(ItemScreensTest, StoreSellsForExactlyThePrice) {
    StandAt("Vendors/Merchant");
    Use();
    Play("click BuySell/BuyButton");
    const ItemPtr wanted = Screen("Buy").ItemIn("Slot23");
    const ItemPtr neighbour = Screen("Buy").ItemIn("Slot24");
    // One gold short: the purchase fails, and the selection is dropped as well.
    Hero().AddGold(wanted->Price() - 1);
    Play("click Buy/Slot23\nclick Buy/DeleteButton");
    EXPECT_EQ(NameAt(1), "");
    EXPECT_EQ(Screen("Buy").GetSelectedSlot(), "");

    Hero().AddGold(1);
    // Pressing the button with Boots selected must cost nothing, since the gold is enough for
    // exactly one purchase.
    Play("click Buy/Boots\nclick Buy/DeleteButton\nclick Buy/Slot23\nclick Buy/DeleteButton");
    EXPECT_EQ(Hero().Gold(), 0);
    // The very object shown in the store moves to the backpack. Its slot then no longer holds it,
    // and the slot beside it is left alone.
    EXPECT_EQ(Hero().Backpack[1], wanted);
    EXPECT_NE(Screen("Buy").ItemIn("Slot23"), wanted);
    EXPECT_EQ(Screen("Buy").ItemIn("Slot24"), neighbour);
}

TEST_F(ItemScreensTest, MerchantPaysAThirdForAllButQuestItems) {
    StandAt("Vendors/Merchant");
    Give("Moon herb");
    // Read before the sale, which empties the hand.
    const int price = Hero().CreatureEquipment()->WeaponLeft()->Price();
    Use();
    Play("click BuySell/SellButton\nclick Sell/Slot1\nclick Sell/DeleteButton\nclick Sell/WeaponRight\nclick "
         "Sell/DeleteButton");
    // Only the weapon brings gold, a third of its price in whole numbers; the herb stays unsold.
    // Selling from the right hand clears the left as well, because both show the same two-hand
    // weapon.
    EXPECT_EQ(Hero().Gold(), price / 3);
    EXPECT_EQ(NameAt(1), "Moon herb");
    EXPECT_EQ(Hero().CreatureEquipment()->WeaponLeft(), nullptr);
}

TEST_F(ItemScreensTest, KeysOrAGamepadAloneBuySellAndGamble) {
    const struct {
        Key Use, Submit, Cancel, Left, Right;
    } devices[] = {{Key::E, Key::Enter, Key::Escape, Key::LeftArrow, Key::RightArrow},
                   {Key::PadY, Key::PadA, Key::PadB, Key::PadLeft, Key::PadStickRight}};
    const auto tap = [this](std::initializer_list<Key> keys) {
        for (const Key key : keys) {
            Tap(key);
            // Time has to pass after each key so that the screens can follow before the next one.
            RunSeconds(0.3);
        }
    };
    LaunchArena(R"(<Object template="Vendors/Merchant" position="10,2"/>
                   <Object template="Vendors/Gambler" position="20,2"/>)");
    for (const auto& [use, submit, cancel, left, right] : devices) {
        SCOPED_TRACE(KeyName(use));
        // With slot 0 free the bought item lands there, and the sale below can start from that
        // slot. In the second round this removes what the gambler gave.
        Hero().Backpack.Set(0, nullptr);
        Hero().AddGold(1000 - Hero().Gold());
        HeroObject().SetPosition({10, 2});
        RunSeconds(0.5);

        // Opens the vendor, chooses to buy, selects an item, steps left to the button, confirms
        // and closes.
        tap({use, submit, submit, left, submit, cancel});
        ASSERT_NE(Hero().Backpack[0], nullptr);
        const int price = Hero().Backpack[0]->Price();
        EXPECT_EQ(Hero().Gold(), 1000 - price);
        // Game time must run normally again once the screens are closed.
        EXPECT_EQ(GameClock().TimeScale(), 1);

        // The same path with one step to the right first, which chooses selling. With a price of
        // 100, the hero would end at 900 + 33.
        tap({use, right, submit, submit, left, submit, cancel});
        EXPECT_EQ(Hero().Gold(), 1000 - price + price / 3);

        HeroObject().SetPosition({20, 2});
        RunSeconds(0.2);
        // The first use names the price and the second one pays it, here 50 gold.
        tap({use, use});
        EXPECT_EQ(Hero().Gold(), 1000 - price + price / 3 - 50);
        EXPECT_NE(Hero().Backpack[0], nullptr);
    }
}

TEST_F(ItemScreensTest, AGamblerWithNothingToGiveTakesNoGold) {
    // The empty catalogue is in place before the arena starts, so the gambler has nothing to draw
    // from.
    WriteData("catalogues/ItemDescriptors.xml", "<Catalogue/>");
    StandAt("Vendors/Gambler");
    Hero().AddGold(500);
    Use();
    Use();
    EXPECT_EQ(Hero().Gold(), 500);
}

TEST_F(ItemScreensTest, GamblerNamesThePriceAndThenTakesIt) {
    StandAt("Vendors/Gambler", R"(VendorGambleView.GoldPerLevel="50")");
    SceneObject& speech = At("Arena/Thing/Speech");
    Hero().Level = 4;
    // At 50 gold per level, a hero of level 4 pays 200, so 199 is one short.
    Hero().AddGold(199);
    Use();
    EXPECT_EQ(speech.GetComponentInChildren<Text>()->Value, "Give me 200 gold");
    Use();
    EXPECT_EQ(Hero().Gold(), 199);

    Hero().AddGold(1);
    Use();
    // Closing takes back the offer: the next use only names the price again, and all 200 gold
    // remain.
    Play("click Area/Close\nwait 0.4");
    Use();
    EXPECT_EQ(Hero().Gold(), 200);
    Play("click Area/Pay\nwait 0.4");
    EXPECT_EQ(Hero().Gold(), 0);
    ASSERT_NE(Hero().Backpack[1], nullptr);
    EXPECT_EQ(Hero().Backpack[1]->MinLevel(), 4);

    Use();
    EXPECT_TRUE(speech.IsActive());
    // Walking away from the gambler hides the speech.
    Play("hold Right\nwait 1.2");
    EXPECT_FALSE(speech.IsActive());
}

} // namespace zephyrant
