#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zephyrant {

std::string_view Trim(std::string_view text);
/// The trimmed pieces between any of the separators; empty pieces are dropped.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

/// Case is folded for ASCII letters only, which is all that keys and names use.
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

/// Fills "{0}", "{1}"... and leaves everything else as it stands, so the pattern may be a translation.
std::string FillPlaceholders(std::string_view pattern, std::initializer_list<std::string_view> values);

/// The whole text as an optionally signed decimal number, blanks around it allowed. Never infinite or NaN.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
/// "true" or "false" in any letter case.
std::optional<bool> ParseBool(std::string_view text);

struct StringHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

/// A map by name that is searched with a string_view without copying it.
template <class Value>
using StringMap = std::unordered_map<std::string, Value, StringHash, std::equal_to<>>;

} // namespace zephyrant
