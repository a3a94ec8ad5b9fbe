/*
 * Checks the rules of inventory moves, item texts and store stock directly on the model, without
 * opening a screen. The fixture starts the rules first, because the hero and the items come from
 * the small catalogues.
 */
#include "core/SmallCataloguesTest.h"
#include "items/model/InventorySlots.h"
#include "items/model/ItemText.h"
#include "items/model/StoreStock.h"

namespace zephyrant {

using testing::ElementsAre;

class InventoryRulesTest : public SmallCataloguesTest {
protected:
    InventoryRulesTest() { StartRules(); }

    // An empty slot gives an empty name, so a free hand can be written as nothing on its side of
    // the plus sign.
    static std::string NameIn(std::string_view slot) {
        const ItemPtr item = InventorySlots(Hero()).Get(slot);
        return item ? item->Name() : "";
    }
};

TEST_F(InventoryRulesTest, MovesSwapOrChangeNothing) {
    // Slot0 already holds the Plastic Helm, so these four fill Slot1 to Slot4 in this order.
    for (const char* name : {"Sword", "Shield", "Hammer", "Crown"})
        Give(name);
    const struct {
        const char* From;
        const char* To;
        const char* LeftAtFrom;
        const char* Hands;
    } moves[] = {{"Slot0", "Armor", "Plastic Helm", "Pulse gun+Pulse gun"},
                 {"Slot0", "Helmet", "", "Pulse gun+Pulse gun"},
                 {"Slot4", "Helmet", "Crown", "Pulse gun+Pulse gun"},
                 {"Helmet", "Slot4", "Plastic Helm", "Pulse gun+Pulse gun"},
                 {"Slot2", "WeaponLeft", "Shield", "Pulse gun+Pulse gun"},
                 {"Slot1", "WeaponLeft", "Pulse gun", "Sword+"},
                 {"WeaponLeft", "WeaponRight", "Sword", "Sword+"},
                 {"Slot2", "WeaponRight", "", "Sword+Shield"},
                 {"Slot3", "WeaponLeft", "Hammer", "Sword+Shield"},
                 {"WeaponLeft", "Slot9", "", "+Shield"},
                 {"Slot3", "WeaponLeft", "Shield", "Hammer+Hammer"},
                 {"WeaponRight", "Slot1", "Pulse gun", "Pulse gun+Pulse gun"},
                 {"Slot1", "Slot10", "Hammer", "Pulse gun+Pulse gun"}};
    for (const auto& move : moves) {
        SCOPED_TRACE(std::string(move.From) + " to " + move.To);
        InventorySlots(Hero()).Move(move.From, move.To);
        EXPECT_EQ(NameIn(move.From), move.LeftAtFrom);
        EXPECT_EQ(NameIn("WeaponLeft") + "+" + NameIn("WeaponRight"), move.Hands);
    }
}

TEST_F(InventoryRulesTest, DetailsListTheBonusesThatShow) {
    const ItemPtr crown = Item("Crown");
    crown->CreatureProperties()->Strength = 3;
    crown->CreatureProperties()->CriticalChance = 0.05f;
    // Half a percent of life steal gets no line in the text below.
    crown->CreatureProperties()->LifeSteal = 0.005f;
    EXPECT_EQ(ItemText::CreaturePropertiesToText(*crown, 120),
              "Strength:\t3\nCritical chance:\t5%\nLevel needed:\t3\nPrice:\t120\n" + std::string(10, '\n'));
    EXPECT_EQ(ItemText::CreaturePropertiesToText(*Item("Bolt"), 0), "");
    EXPECT_EQ(ItemText::Header(*Item("Sword")), "<color=yellow>Sword</color>\nLeft hand\n");
}

TEST_F(InventoryRulesTest, StockLastsFiveMinutesOfPlayOrOneLevel) {
    StoreStock stock;
    stock.RegenerateStore(1);
    const ItemPtr first = stock.At(0);
    RunSeconds(299);
    stock.RegenerateStore(1);
    EXPECT_EQ(stock.At(0), first);
    // This completes 300 seconds, and the same level now gets new stock. A change of level,
    // further down, replaces it without any wait.
    RunSeconds(1);
    stock.RegenerateStore(1);
    const ItemPtr second = stock.At(0);
    stock.RegenerateStore(2);
    EXPECT_NE(second, first);
    EXPECT_NE(stock.At(0), second);

    using Store = StoreStock;
    // The sale price is a third, cut to a whole number but never below 1: 5 gives 1, 10 gives 3
    // and 299 gives 99.
    EXPECT_THAT((std::array{Store::SalePrice(0), Store::SalePrice(5), Store::SalePrice(10), Store::SalePrice(299)}),
                ElementsAre(1, 1, 3, 99));
}

} // namespace zephyrant
