#pragma once

#include <string_view>

namespace zephyrant {

/// The preference that holds the player's answer: 1 agrees to personalised advertising, 0 declines.
inline constexpr std::string_view ConsentKey = "result_gdpr";

/// Only a stored 1 agrees, or no answer from a player who was never asked. Any other stored value declines, and so does
/// no answer where the newest one could not be read.
bool HasConsent();
/// Whether the answer of the newest preferences may be lost: they were damaged, missing or could not be read, so that
/// older ones (or none) are in use, or the answer was of a kind they do not hold. A refusal must not come back as
/// consent then.
bool IsConsentLost();
/// Does not flush the preferences.
void StoreConsent(bool agreed);

} // namespace zephyrant
