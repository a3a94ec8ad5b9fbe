#pragma once

#include "kits/reactive/Stream.h"
#include "platform/base/Event.h"

#include <typeindex>
#include <unordered_map>

namespace zephyrant {

/// Carries events between parts that do not know each other: `Service<EventBus>()`. Any record is an event; it reaches
/// the subscribers of exactly its type, synchronously and in the order they subscribed.
class EventBus {
public:
    template <class T>
    void Publish(const T& event) {
        Channel<T>().Raise(event);
    }

    template <class T>
    Subscription Subscribe(std::function<void(const T&)> handler) {
        return Channel<T>().Subscribe(std::move(handler));
    }

    template <class T>
    Stream<T> OnEvent() {
        return Stream<T>::From(Channel<T>());
    }

private:
    template <class T>
    Event<const T&>& Channel() {
        std::shared_ptr<EventBase>& channel = channels_[typeid(T)];
        if (!channel)
            channel = std::make_shared<Event<const T&>>();
        return static_cast<Event<const T&>&>(*channel);
    }

    std::unordered_map<std::type_index, std::shared_ptr<EventBase>> channels_;
};

} // namespace zephyrant
