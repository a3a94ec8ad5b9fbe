#pragma once

#include <functional>
#include <string>

namespace zephyrant {

/// How a notification that arrives while the game is in front is shown.
enum class InFocusDisplay { None, InAppAlert, Notification };

/// The client of the push-notification service.
class PushNotifications {
public:
    static PushNotifications& Instance();
    virtual ~PushNotifications() = default;

    virtual void Initialize(std::string_view applicationId, std::function<void()> notificationOpened) = 0;
    virtual void SetInFocusDisplay(InFocusDisplay display) = 0;
};

/// Only records its start-up: no notification ever arrives.
class LocalPushNotifications final : public PushNotifications {
public:
    void Initialize(std::string_view applicationId, std::function<void()>) override { ApplicationId = applicationId; }
    void SetInFocusDisplay(InFocusDisplay display) override { Display = display; }

    std::string ApplicationId;
    InFocusDisplay Display = InFocusDisplay::InAppAlert;
};

} // namespace zephyrant
