/*
 * Reads and stores the player's answer on personalised advertising, and judges what a missing
 * answer means.
 */
#include "services/advertising/Consent.h"

#include "platform/base/Application.h"
#include "platform/device/Preferences.h"

namespace zephyrant {

bool HasConsent() {
    const Preferences& preferences = Service<Preferences>();
    if (!preferences.HasKey(ConsentKey))
        return !IsConsentLost();
    return preferences.GetInt(ConsentKey, 0) == 1;
}

bool IsConsentLost() {
    const Preferences& preferences = Service<Preferences>();
    // Any one of these signs is enough, since each may hide a refusal.
    return preferences.WasDamaged() || preferences.IsFromBackup() || !preferences.ReadFailure().empty() ||
           preferences.WasDropped(ConsentKey);
}

void StoreConsent(bool agreed) {
    // A refusal is stored as 0 and not by removing the key, because a missing key can count as
    // consent.
    Service<Preferences>().SetInt(ConsentKey, agreed ? 1 : 0);
}

} // namespace zephyrant
