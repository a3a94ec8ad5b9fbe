#include "platform/base/Subscription.h"

namespace zephyrant {

Subscription::Subscription(std::function<void()> end) : end_(std::move(end)) {}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (const auto end = std::exchange(end_, std::exchange(other.end_, nullptr)))
        end();
    return *this;
}

void Subscription::Dispose() {
    if (const auto end = std::exchange(end_, nullptr))
        end();
}

void Subscription::Detach() {
    end_ = nullptr;
}

void Subscriptions::Dispose() {
    // Ending one may add or end others, so the list is taken first.
    const auto ending = std::exchange(members_, {});
}

} // namespace zephyrant
