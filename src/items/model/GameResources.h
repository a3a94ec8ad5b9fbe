#pragma once

#include "kits/mvvm/ObservableProperty.h"

#include <string>

namespace zephyrant {

/// A purse. Whoever writes its gold tells the purse's watchers, such as the HUD's counter.
struct GameResources {
    ObservableProperty<int> Gold;
    /// Free text, which no rule reads.
    std::string Properties;

    static void Describe(auto& type) { type.Field("Gold", &GameResources::Gold); }
};

} // namespace zephyrant
