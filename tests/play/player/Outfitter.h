#pragma once

#include "items/model/ItemKinds.h"
#include "play/player/Hands.h"

namespace zephyrant::player {

/// Keeps the hero in the best gear and abilities for one way of fighting, by clicking through the panels.
class Outfitter {
public:
    /// Shield means a sword and a shield.
    Outfitter(Hands& hands, WeaponAnimationType style) : hands_(hands), style_(style) {}

    /// Puts on whatever in the backpack is better than what is worn.
    void Dress();
    /// With the merchant's panel open: sells what is of no use and buys the best that the purse allows.
    void Trade();
    /// Buys and slots the abilities that the purse allows.
    void Train();

private:
    /// The equipment slot that it belongs in; empty for an item of no use to this hero.
    std::string_view SlotFor(const AbstractItemViewModel& item) const;
    /// How much better it is than what is worn.
    float Gain(const ItemPtr& item) const;
    /// How much better it is than anything owned.
    float GainFromBuying(const ItemPtr& item) const;
    bool CanWear(const ItemPtr& item) const;
    void Sell();
    void Buy();

    Hands& hands_;
    WeaponAnimationType style_;
};

} // namespace zephyrant::player
