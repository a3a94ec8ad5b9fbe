/*
 * Keeps console commands by name and runs typed lines against them. Register stores only a weak
 * reference and leaves ownership to the returned Subscription, so a command vanishes once that
 * lets go. Execute splits a line, finds the command and returns its answer or an error as text.
 */
#include "kits/console/ConsoleCommands.h"

#include "platform/base/Strings.h"

#include <fmt/core.h>

namespace zephyrant {

namespace {

std::string NotFound(std::string_view name) {
    return fmt::format("Command {} not found. Type HELP for a list of commands.", name);
}

} // namespace

ConsoleCommands::ConsoleCommands() {
    const auto help = [this](const ConsoleArguments& words) { return words.empty() ? ListCommands() : Help(words[0]); };
    // The subscription is kept in a member, or HELP would be gone at once.
    help_ = Register({"HELP", "List the commands, or describe one.", "HELP [command]", help});
}

Subscription ConsoleCommands::Register(ConsoleCommand command) {
    auto owned = std::make_shared<const ConsoleCommand>(std::move(command));
    // Keys are in upper case, so lookup ignores case. A second command of the same name takes the
    // place of the first, and ending the first subscription then leaves the newer command alone.
    commands_[ToUpper(owned->Name)] = owned;
    return Subscription([owned]() mutable { owned.reset(); });
}

std::string ConsoleCommands::Execute(std::string_view line) const {
    const std::vector<std::string_view> words = Split(line, " \t");
    if (words.empty())
        return {};
    // This shared pointer keeps the command alive while it runs, even if its handler ends its own
    // subscription.
    const auto command = Find(words[0]);
    if (!command)
        return NotFound(words[0]);
    try {
        // "give sword 3" looks up GIVE and hands it "sword" and "3".
        return command->Handler(ConsoleArguments(words.begin() + 1, words.end()));
    } catch (const std::exception& error) {
        return fmt::format("{} failed: {}", command->Name, error.what());
    }
}

std::string ConsoleCommands::Help(std::string_view name) const {
    const auto command = Find(name);
    if (!command)
        return NotFound(name);
    return fmt::format("{}{}Usage: {}", command->Description, command->Description.empty() ? "" : "\n", command->Usage);
}

std::shared_ptr<const ConsoleCommand> ConsoleCommands::Find(std::string_view name) const {
    const auto found = commands_.find(ToUpper(name));
    // Null for an unknown name and also for a command whose owner is gone, as its entry stays in
    // the map.
    return found == commands_.end() ? nullptr : found->second.lock();
}

std::string ConsoleCommands::ListCommands() const {
    std::string list = "Commands:";
    for (const auto& [name, entry] : commands_)
        if (const auto command = entry.lock())
            list += fmt::format("\n  {}{}{}", command->Name, command->Description.empty() ? "" : " - ",
                                command->Description);
    return list;
}

} // namespace zephyrant
