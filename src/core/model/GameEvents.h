#pragma once

#include <string>

namespace zephyrant {

/// Published after every hit that reached the hero, also one that was blocked, parried or ignored.
struct CharacterDamagedEvent {};

/// Published when an item has gone into the backpack.
struct ItemPickupedEvent {
    std::string Name;
    int Count = 0;
};

} // namespace zephyrant
