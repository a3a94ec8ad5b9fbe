#pragma once

#include "kits/console/ConsoleCommands.h"
#include "platform/scene/Component.h"

namespace zephyrant {

/// The game's console commands. Each takes the words after its name and gives the answer to print.
class CustomCommands final : public Component {
public:
    void OnStart() override;

private:
    static std::string CreateItem(const ConsoleArguments& args);
    /// Toggles immortality, adds gold and raises the hero to level 20.
    static std::string IDDQD(const ConsoleArguments& args);
    static std::string OpenMap(const ConsoleArguments& args);
    static std::string DestroyObject(const ConsoleArguments& args);
};

} // namespace zephyrant
