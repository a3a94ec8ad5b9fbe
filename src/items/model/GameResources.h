#pragma once

#include <string>

namespace zephyrant {

/// A purse. It notifies nobody: gold moves through the hero's `PickupResource` command, which views listen to.
struct GameResources {
    int Gold = 0;
    /// Free text, which no rule reads.
    std::string Properties;

    static void Describe(auto& type) { type.Field("Gold", &GameResources::Gold); }
};

} // namespace zephyrant
