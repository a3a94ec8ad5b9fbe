#pragma once

#include "platform/base/Subscription.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace zephyrant {

/// The words typed after a command's name.
using ConsoleArguments = std::vector<std::string>;

struct ConsoleCommand {
    std::string Name;
    std::string Description;
    std::string Usage;
    /// Returns the answer that the console prints.
    std::function<std::string(const ConsoleArguments&)> Handler;
};

/// The commands of the in-game console: `Service<ConsoleCommands>()`. Names match in any letter case, and HELP is
/// always there.
class ConsoleCommands {
public:
    ConsoleCommands();

    /// The command is known for as long as the result is held. It takes the place of an earlier one of its name.
    Subscription Register(ConsoleCommand command);
    /// Runs a typed line and returns the answer. A handler's exception is answered in words too.
    std::string Execute(std::string_view line) const;
    /// A command's description and usage.
    std::string Help(std::string_view name) const;

private:
    std::shared_ptr<const ConsoleCommand> Find(std::string_view name) const;
    std::string ListCommands() const;

    /// By upper-case name; each is owned by its registration.
    std::map<std::string, std::weak_ptr<const ConsoleCommand>> commands_;
    Subscription help_;
};

} // namespace zephyrant
