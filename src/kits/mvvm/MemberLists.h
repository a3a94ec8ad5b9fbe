#pragma once

#include "kits/mvvm/FieldTable.h"

#include <optional>
#include <string_view>
#include <typeindex>
#include <vector>

namespace zephyrant {

struct PropertyInfo {
    std::string_view Name;
    bool IsCollection = false;
    // For a collection, these two tell of its elements.
    bool IsViewModel = false;
    bool IsEnum = false;
    bool IsComputed = false;
};

struct CommandInfo {
    std::string_view Name;
    /// Empty for a command without an argument.
    std::optional<std::type_index> ParameterType;
};

/// The properties and lists of a kind of view model, in the order of its tables.
template <class T>
std::vector<PropertyInfo> FillProperties() {
    std::vector<PropertyInfo> properties;
    ForEachProperty<T>([&]<class Member, class Owner>(std::string_view name, Member Owner::*) {
        using Value = typename detail::Held<Member>::Type;
        constexpr bool isComputed = requires(Member & member) {
            member.Recompute();
        };
        properties.push_back(
            {name, detail::ListMember<Member>, detail::IsViewModelPointer<Value>, std::is_enum_v<Value>, isComputed});
    });
    return properties;
}

template <class T>
std::vector<CommandInfo> FillCommands() {
    std::vector<CommandInfo> commands;
    ForEachCommand<T>([&]<class Signal, class Owner>(std::string_view name, Signal Owner::*) {
        CommandInfo& command = commands.emplace_back(CommandInfo{name});
        if constexpr (requires { &Signal::Command::Argument; })
            command.ParameterType = typeid(decltype(Signal::Command::Argument));
    });
    return commands;
}

} // namespace zephyrant
