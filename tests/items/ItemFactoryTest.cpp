/*
 * Checks how catalogue entries become items, by name or by random draw, and what happens when none
 * can be made. Several tests write their own ItemDescriptors first and start the rules afterwards,
 * so that the factory works from that catalogue. Random results are judged by the set of outcomes
 * over many draws.
 */
#include "core/SmallCataloguesTest.h"
#include "kits/mvvm/RecordText.h"

namespace zephyrant {

using testing::ElementsAre;

class ItemFactoryTest : public SmallCataloguesTest {
protected:
    static AbstractItemController& Factory() { return AbstractItemController::Instance(); }

    // Repeats a draw 300 times and keeps the distinct results in sorted order, so the first and
    // last are the smallest and largest seen. With 11 equally likely outcomes it is very
    // improbable that one is missed.
    template <class Draw>
    static auto Outcomes(Draw draw) {
        std::set<decltype(draw())> outcomes;
        for (int i = 0; i < 300; ++i)
            outcomes.insert(draw());
        return outcomes;
    }
};

TEST_F(ItemFactoryTest, RollsStayWithinTheirBounds) {
    StartRules();
    // Both ends of the damage range can occur, and the name is found whatever its case.
    EXPECT_THAT(Outcomes([] { return Item("SWORD")->CreatureProperties()->Damage(); }), ElementsAre(5, 6, 7, 8));
    const auto chances = Outcomes([] { return Item("Ring")->CreatureProperties()->CriticalChance(); });
    EXPECT_THAT((std::array{*chances.begin(), *chances.rbegin()}), ElementsAre(0.1f, 0.2f));
    // Eleven values from 0.1 to 0.2 mean steps of 0.01.
    EXPECT_EQ(chances.size(), 11u);
    const auto gold = Outcomes([] { return Factory().CreateGold(5, 3, 0.5f)->Count(); });
    EXPECT_THAT((std::array{*gold.begin(), *gold.rbegin()}), ElementsAre(11, 24));
    EXPECT_EQ(Outcomes([] { return Factory().CreateRandomItem(1, 1)->ItemType(); }).size(), 8u);
    EXPECT_FALSE(Outcomes([] { return Factory().CreateRandomItemOrGold(3, 1, 1)->Name(); }).contains("Gold"));
    // The last argument decides between item and gold: at 1 no gold appears, at 0 it does.
    EXPECT_TRUE(Outcomes([] { return Factory().CreateRandomItemOrGold(3, 1, 0)->Name(); }).contains("Gold"));
}

TEST_F(ItemFactoryTest, DrawsFromTheLevelWindow) {
    WriteCatalogue("ItemDescriptors", R"(<Ring Name="e" minLevel="8"/><Ring Name="a" minLevel="1"/>
        <Deep><Ring Name="b" minLevel="3"><Ring Name="c" minLevel="3"/></Ring></Deep><Ring Name="d" minLevel="5"/><ring Name="x"/>)");
    StartRules();
    // Nested entries count, but the lower-case ring is not drawn. No entry has level 4, so that
    // window gives only c, one of the two at level 3. A window above all levels draws from all
    // five, and one below them gives only the lowest.
    const std::tuple<int, int, std::string> windows[] = {{3, 5, "bcd"}, {4, 4, "c"}, {10, 12, "abcde"}, {0, 0, "a"}};
    for (const auto& window : windows) {
        const auto names = Outcomes(
            [&] { return Factory().CreateRandomItem(ItemType::Ring, get<0>(window), get<1>(window))->Name()[0]; });
        EXPECT_EQ(std::string(names.begin(), names.end()), get<2>(window));
    }
}

TEST_F(ItemFactoryTest, AnEntryTakesOnlyExactAttributesAndSurvivesItsTextForm) {
    WriteCatalogue("ItemDescriptors",
                   R"(<Ring Name="Odd" ItemType="Boots" MinLevel="4" MaxBlockChance="0.5" MaxHealth=" 7 "
        MaxMovingSpeed="2"/>)");
    StartRules();
    // The element name decides the type, so the Boots attribute has no effect. MinLevel and
    // MaxMovingSpeed leave no trace either, while the spaces around 7 are ignored.
    const ItemDescriptor expected{.ItemType = ItemType::Ring, .MaxHealth = 7, .MaxBlockChance = 0.5f};
    const std::string text = Serialize(*Factory().Descriptors().Find("Odd"));
    EXPECT_EQ(text, Serialize(expected));

    ItemDescriptor copy;
    Deserialize(copy, text);
    EXPECT_EQ(copy.MaxBlockChance, 0.5f);
    Deserialize(copy, R"({"Price":3})");
    // The text names only the price, so MaxHealth keeps its 7, whereas ItemType reads Weapon.
    EXPECT_EQ(std::tuple(copy.Price, copy.MaxHealth, copy.ItemType), std::tuple(3, 7, ItemType::Weapon));
    // Gold is written as a plain number, and Properties is left out of the text.
    EXPECT_EQ(Serialize(GameResources{.Gold = ObservableProperty(12), .Properties = "x"}), R"({"Gold":12})");
    GameResources purse;
    Deserialize(purse, R"({"Gold":12})");
    EXPECT_EQ(purse.Gold(), 12);
}

TEST_F(ItemFactoryTest, WhatCannotBeMadeGivesNoItem) {
    WriteCatalogue("ItemDescriptors", R"(<QuestItem Name="Bolt" Price="9"/><PowerGem Name="Gem"/><Quest Name="Nut"/>)");
    StartRules();
    // Gold needs a whole number after its name, and being listed in the catalogue is not enough
    // for Gem and Nut.
    for (const char* name : {"Gold ", "Gold many", "Gold", "Gem", "Nut", ""})
        EXPECT_EQ(Item(name), nullptr) << name;
    // Bolt can be made by name but is a quest item, and random draws do not give those, so nothing
    // is left to draw.
    EXPECT_EQ(Factory().CreateRandomItem(1, 9), nullptr);
    EXPECT_EQ(Factory().CreateRandomItem(ItemType::PowerGem, 1, 9), nullptr);
    // Case does not matter here, and a negative amount is accepted.
    EXPECT_EQ(Item<GameResourceViewModel>("GOLD -10")->Count(), -10);
    // The price of 9 in the catalogue is not taken over for a quest item.
    EXPECT_EQ(Service<Container>().Require<AbstractItemViewModel>("Bolt").Price(), 0);
}

} // namespace zephyrant
