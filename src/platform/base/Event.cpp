#include "platform/base/Event.h"

#include "platform/base/ScopeExit.h"

#include <algorithm>

namespace zephyrant {

namespace {
thread_local std::size_t liveHandlers = 0;
}

struct EventBase::List {
    std::vector<std::unique_ptr<Handler>> Handlers;
    std::size_t Connected = 0;
    int NotificationDepth = 0;
    /// A cleared list is about to die whole; until then its subscriptions still point at its handlers.
    bool IsCleared = false;

    void Disconnect(Handler& handler) {
        if (std::exchange(handler.IsConnected, false))
            --Connected;
    }

    /// Frees disconnected handlers, unless one of them may be running.
    void Sweep() {
        if (NotificationDepth > 0 || IsCleared || Connected == Handlers.size())
            return;
        // What a handler captured may end other subscriptions as it dies, so the list is made whole first.
        std::vector<std::unique_ptr<Handler>> dying;
        for (auto& handler : Handlers)
            if (!handler->IsConnected)
                dying.push_back(std::move(handler));
        std::erase(Handlers, nullptr);
    }
};

EventBase::Handler::Handler() {
    ++liveHandlers;
}

EventBase::Handler::~Handler() {
    --liveHandlers;
}

EventBase& EventBase::operator=(EventBase&& other) noexcept {
    Clear();
    list_ = std::move(other.list_);
    return *this;
}

void EventBase::Clear() {
    if (const auto list = std::exchange(list_, nullptr)) {
        list->IsCleared = true;
        for (const auto& handler : list->Handlers)
            list->Disconnect(*handler);
    }
}

std::size_t EventBase::SubscriberCount() const {
    return list_ ? list_->Connected : 0;
}

std::size_t EventBase::LiveHandlerCount() {
    return liveHandlers;
}

Subscription EventBase::Connect(std::unique_ptr<Handler> handler) {
    if (!list_)
        list_ = std::make_shared<List>();
    Handler* connected = list_->Handlers.emplace_back(std::move(handler)).get();
    ++list_->Connected;
    // Only this subscription, or the death of the whole list, frees the handler.
    return Subscription([weakList = std::weak_ptr(list_), connected] {
        if (const auto list = weakList.lock()) {
            list->Disconnect(*connected);
            list->Sweep();
        }
    });
}

void EventBase::Notify(void (*call)(Handler&, void*), void* context) const {
    const auto list = list_;
    ++list->NotificationDepth;
    const ScopeExit leave([&] {
        --list->NotificationDepth;
        list->Sweep();
    });
    for (std::size_t i = 0, count = list->Handlers.size(); i < count; ++i)
        if (Handler& handler = *list->Handlers[i]; handler.IsConnected)
            call(handler, context);
}

} // namespace zephyrant
