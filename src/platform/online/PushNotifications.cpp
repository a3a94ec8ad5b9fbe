/*
 * Hands callers the provided push client, or LocalPushNotifications when none is provided.
 */
#include "platform/online/PushNotifications.h"

#include "platform/online/Client.h"

namespace zephyrant {

PushNotifications& PushNotifications::Instance() {
    return ProvidedOr<PushNotifications, LocalPushNotifications>();
}

} // namespace zephyrant
