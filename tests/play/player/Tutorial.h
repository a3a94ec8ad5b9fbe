#pragma once

#include "play/player/Hands.h"

namespace zephyrant::player {

/// From the first moment in "Wreckage": reads each instruction and does as it says, up to the click that
/// travels to the village. Throws Stuck if one does not come.
void FollowTutorial(Hands& hands, std::uint64_t seed);

} // namespace zephyrant::player
