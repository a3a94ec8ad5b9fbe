#pragma once

namespace zephyrant {

/// A purse. It notifies nobody: gold moves through the hero's `PickupResource` command, which views listen to.
struct GameResources {
    int Gold = 0;
};

} // namespace zephyrant
