#include "services/advertising/Consent.h"

#include "platform/base/Application.h"
#include "platform/device/Preferences.h"

namespace zephyrant {

bool HasConsent() {
    return Service<Preferences>().GetInt(ConsentKey, 1) == 1;
}

void StoreConsent(bool agreed) {
    Service<Preferences>().SetInt(ConsentKey, agreed ? 1 : 0);
}

} // namespace zephyrant
