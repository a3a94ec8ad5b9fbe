#pragma once

#include "items/model/AbstractItemViewModel.h"

#include <array>
#include <optional>

namespace zephyrant {

/// What a store offers: a row each of weapons, armour and jewellery, numbered on from 0. It is not saved.
class StoreStock {
public:
    static constexpr std::size_t RowLength = 10;
    static constexpr std::size_t Size = 3 * RowLength;
    /// Of game time.
    static constexpr double RestockSeconds = 300;

    /// What the store pays for an item.
    static int SalePrice(int price);

    /// Rolls a whole new stock if there is none, or it is old, or it was rolled for another level.
    void RegenerateStore(int heroLevel);
    /// Null beyond the end, and where the catalogue had nothing to offer.
    ItemPtr At(std::size_t number) const { return number < Size ? items_[number] : nullptr; }
    /// Hands out an item and puts a new one of its row in its place.
    ItemPtr Take(std::size_t number, int heroLevel);

private:
    static ItemPtr Roll(std::size_t number, int heroLevel);

    std::array<ItemPtr, Size> items_;
    double stockedAt_ = 0;
    std::optional<int> stockedForLevel_;
};

} // namespace zephyrant
