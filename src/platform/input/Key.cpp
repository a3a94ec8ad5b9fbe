/*
 * Translates keys to and from their names and gives the labels shown to players. One table,
 * indexed by key code, serves both directions, so a name that KeyName gives leads FindKey back to
 * the same key.
 */
#include "platform/input/Key.h"

namespace zephyrant {

namespace {

constexpr auto KeyNames = detail::MakeEnumNames<Key, 0>(std::make_integer_sequence<int, KeyCount>());

constexpr std::pair<Key, std::string_view> ShortLabels[] = {
    {Key::None, ""},         {Key::Escape, "Esc"},   {Key::Minus, "-"},        {Key::Equals, "="},
    {Key::LeftBracket, "["}, {Key::Backslash, "\\"}, {Key::RightBracket, "]"}, {Key::Semicolon, ";"},
    {Key::Apostrophe, "'"},  {Key::Backquote, "`"},  {Key::Comma, ","},        {Key::Period, "."},
    {Key::Slash, "/"},
};

} // namespace

std::string_view KeyName(Key key) {
    const auto code = static_cast<std::size_t>(key);
    return code < KeyNames.size() ? KeyNames[code] : std::string_view();
}

std::optional<Key> FindKey(std::string_view name) {
    const auto found = std::ranges::find(KeyNames, name);
    // Codes without an enumerator have empty names in the table, so an empty text would otherwise
    // match the first gap, code 1.
    if (name.empty() || found == KeyNames.end())
        return std::nullopt;
    return static_cast<Key>(found - KeyNames.begin());
}

std::string KeyLabel(Key key) {
    for (const auto& [labelled, label] : ShortLabels)
        if (labelled == key)
            return std::string(label);
    // The remaining names need only their prefix removed: Digit7 becomes "7" and PadLB "LB".
    return Replace(Replace(KeyName(key), "Digit", ""), "Pad", "");
}

Key ValueText<Key>::Parse(std::string_view text) {
    if (const auto key = FindKey(Trim(text)))
        return *key;
    ThrowMalformed(text, "a key");
}

} // namespace zephyrant
