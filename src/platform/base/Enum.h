#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace zephyrant {

namespace detail {

inline constexpr int LowestEnumValue = -8;
inline constexpr int EnumValueCount = 64;

/// The compiler spells a named value "Type::Name" in this function's signature, and any other "(Type)7".
template <auto Value>
constexpr auto EnumValueName() {
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_suffix(1);
    text.remove_prefix(text.find_last_of(":) ") + 1);
    return text[0] == '-' || (text[0] >= '0' && text[0] <= '9') ? std::string_view() : text;
}

/// The names of the values from `First` on, one for each offset.
template <class E, int First, int... Offsets>
constexpr auto MakeEnumNames(std::integer_sequence<int, Offsets...>) {
    return std::array{EnumValueName<static_cast<E>(First + Offsets)>()...};
}

template <class E>
inline constexpr auto EnumNames = MakeEnumNames<E, LowestEnumValue>(std::make_integer_sequence<int, EnumValueCount>());

} // namespace detail

// These work for any `enum class` whose values lie between -8 and 55.

/// The enumerator's name; empty for a value that has none.
template <class E>
constexpr std::string_view EnumName(E value) {
    const long long index = static_cast<long long>(value) - detail::LowestEnumValue;
    return index >= 0 && index < detail::EnumValueCount ? detail::EnumNames<E>[index] : std::string_view();
}

/// The enumerator of exactly that name.
template <class E>
constexpr std::optional<E> ParseEnum(std::string_view name) {
    for (int i = 0; i < detail::EnumValueCount && !name.empty(); ++i)
        if (detail::EnumNames<E>[i] == name)
            return static_cast<E>(detail::LowestEnumValue + i);
    return std::nullopt;
}

/// Every enumerator, in ascending order.
template <class E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (int i = 0; i < detail::EnumValueCount; ++i)
        if (!detail::EnumNames<E>[i].empty())
            values.push_back(static_cast<E>(detail::LowestEnumValue + i));
    return values;
}

} // namespace zephyrant
