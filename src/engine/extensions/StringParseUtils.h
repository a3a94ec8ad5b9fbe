#pragma once

#include "platform/base/Enum.h"
#include "platform/base/Math.h"

/// Catalogue attributes as typed values. An attribute that is absent is passed as the empty text.
namespace zephyrant::StringParseUtils {

/// A text that does not parse gives `def`.
int ParseOrDefault(std::string_view value, int def);
float ParseOrDefault(std::string_view value, float def);
bool ParseOrDefault(std::string_view value, bool def);

/// The first three numbers between commas or semicolons. Only the empty text gives `def`: fewer than three numbers
/// throw std::invalid_argument.
Vec3 ParseOrDefault(std::string_view value, Vec3 def);

/// Exactly a member's name.
template <class T>
requires std::is_enum_v<T> T ParseOrDefault(std::string_view value, T def) {
    return ParseEnum<T>(value).value_or(def);
}

} // namespace zephyrant::StringParseUtils
