/*
 * Holds the stock as one flat array of three rows and fills it with random items. RegenerateStore
 * renews the whole array and Take a single place; both rely on Roll, which derives the row from
 * the number.
 */
#include "items/model/StoreStock.h"

#include "items/model/AbstractItemController.h"
#include "platform/base/Application.h"
#include "platform/base/Saturating.h"

namespace zephyrant {

namespace {

constexpr int LevelsAhead = 2;

constexpr ItemType WeaponRow[] = {ItemType::Weapon};
constexpr ItemType ArmorRow[] = {ItemType::Armor, ItemType::Boots, ItemType::Helmet, ItemType::Shoulders};
constexpr ItemType JewelryRow[] = {ItemType::Amulet, ItemType::PowerRune, ItemType::Ring};
constexpr std::span<const ItemType> KindsByRow[] = {WeaponRow, ArmorRow, JewelryRow};

} // namespace

int StoreStock::SalePrice(int price) {
    // A third, cut to a whole number but at least 1: 100 gives 33 and 2 gives 1.
    return std::max(1, TruncateToInt(static_cast<float>(price) / 3));
}

void StoreStock::RegenerateStore(int heroLevel) {
    // Before the first call stockedForLevel_ is empty and equals no level, so that call always
    // rolls.
    if (stockedForLevel_ == heroLevel && !HasReached(GameClock().Time(), stockedAt_ + RestockSeconds))
        return;
    for (std::size_t number = 0; number < Size; ++number)
        items_[number] = Roll(number, heroLevel);
    stockedAt_ = GameClock().Time();
    stockedForLevel_ = heroLevel;
}

ItemPtr StoreStock::Take(std::size_t number, int heroLevel) {
    // Throws for a number beyond the end, where At returns null.
    ItemPtr& place = items_.at(number);
    return std::exchange(place, Roll(number, heroLevel));
}

ItemPtr StoreStock::Roll(std::size_t number, int heroLevel) {
    // Needs a number below Size. 23 / 10 is 2, the jewellery row.
    const auto kinds = KindsByRow[number / RowLength];
    const ItemType kind = kinds[GameRandom().Range(0, static_cast<int>(kinds.size()))];
    // A hero of level 5 passes on 5 and 7. The saturating sum cannot overflow at the highest
    // levels.
    return AbstractItemController::Instance().CreateRandomItem(kind, heroLevel, SaturatingAdd(heroLevel, LevelsAhead));
}

} // namespace zephyrant
