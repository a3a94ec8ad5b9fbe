#pragma once

#include "items/model/ItemKinds.h"

namespace zephyrant {

/// An item in words, in the current language, as the inventory and the store show it.
namespace ItemText {

/// The name, and below it a weapon's hand.
std::string Header(const AbstractItemViewModel& item);
/// Empty for None.
std::string WeaponTypeToString(WeaponType type);
/// A line for each bonus, the level and the price, padded to a steady height. Empty for an item without stats.
std::string CreaturePropertiesToText(const AbstractItemViewModel& item, int price);

} // namespace ItemText

} // namespace zephyrant
