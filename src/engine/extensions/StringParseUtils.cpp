/*
 * Turns text into typed values with a fallback from the caller, which the scalar overloads use for
 * text that does not parse and the vector overload for empty text alone.
 */
#include "engine/extensions/StringParseUtils.h"

#include "platform/base/ValueText.h"

namespace zephyrant::StringParseUtils {

int ParseOrDefault(std::string_view value, int def) {
    return ParseInt(value).value_or(def);
}

float ParseOrDefault(std::string_view value, float def) {
    return ParseFloat(value).value_or(def);
}

bool ParseOrDefault(std::string_view value, bool def) {
    return ParseBool(value).value_or(def);
}

Vec3 ParseOrDefault(std::string_view value, Vec3 def) {
    if (value.empty())
        return def;
    // Both separators may be mixed and further pieces are ignored: "1,2;3;4" gives (1, 2, 3).
    const auto pieces = Split(value, ",;");
    if (pieces.size() < 3)
        ThrowMalformed(value, "three numbers");
    return {ParseValue<float>(pieces[0]), ParseValue<float>(pieces[1]), ParseValue<float>(pieces[2])};
}

} // namespace zephyrant::StringParseUtils
