#pragma once

#include <string_view>

namespace zephyrant {

/// The preference that holds the player's answer: 1 agrees to personalised advertising, 0 declines.
inline constexpr std::string_view ConsentKey = "result_gdpr";

/// A player who was never asked counts as agreeing.
bool HasConsent();
/// Does not flush the preferences.
void StoreConsent(bool agreed);

} // namespace zephyrant
