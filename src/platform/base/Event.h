#pragma once

#include "platform/base/Subscription.h"

#include <memory>

namespace zephyrant {

/// The part of an Event that does not depend on its arguments.
class EventBase {
public:
    EventBase() = default;
    EventBase(EventBase&&) noexcept = default;
    EventBase& operator=(EventBase&& other) noexcept;
    ~EventBase() { Clear(); }

    /// Ends every subscription, also those that a notification under way has not reached yet.
    void Clear();
    std::size_t SubscriberCount() const;
    bool HasSubscribers() const { return SubscriberCount() > 0; }

    /// Handlers connected to any event of the process; a figure for finding leaks.
    static std::size_t LiveHandlerCount();

protected:
    struct Handler {
        Handler();
        Handler(const Handler&) = delete;
        virtual ~Handler();
        bool IsConnected = true;
    };

    Subscription Connect(std::unique_ptr<Handler> handler);
    void Notify(void (*call)(Handler&, void* context), void* context) const;
    bool WasEverUsed() const { return list_ != nullptr; }

private:
    struct List;
    std::shared_ptr<List> list_;
};

/// Tells its subscribers synchronously, in the order they subscribed. A handler may subscribe (the newcomer hears
/// the next notification), unsubscribe anyone, raise the event again or destroy it.
template <class... Args>
class Event : public EventBase {
public:
    Subscription Subscribe(std::function<void(Args...)> handler) {
        return Connect(std::make_unique<Typed>(std::move(handler)));
    }

    void Raise(Args... args) const {
        if (!WasEverUsed())
            return;
        auto call = [&](Handler& handler) { static_cast<Typed&>(handler).Function(args...); };
        Notify([](Handler& handler, void* context) { (*static_cast<decltype(call)*>(context))(handler); }, &call);
    }

private:
    struct Typed final : Handler {
        explicit Typed(std::function<void(Args...)> function) : Function(std::move(function)) {}
        std::function<void(Args...)> Function;
    };
};

} // namespace zephyrant
