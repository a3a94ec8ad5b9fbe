#pragma once

#include "kits/reactive/Stream.h"
#include "platform/base/Event.h"

namespace zephyrant {

/// A value that tells its subscribers of every assignment, also of an equal value: `Health()` reads, `Health = 5`
/// assigns. Subscribing delivers later assignments only, never the current value.
template <class T>
class ObservableProperty {
public:
    using Value = T;

    ObservableProperty() = default;
    explicit ObservableProperty(T initial) : value_(std::move(initial)) {}
    ObservableProperty(const ObservableProperty&) = delete;
    ObservableProperty& operator=(const ObservableProperty&) = delete;

    const T& operator()() const { return value_; }

    /// Every subscriber is told this very value, even if an earlier one has assigned another meanwhile.
    void operator=(T value) {
        value_ = value;
        assigned_.Raise(value);
    }

    Subscription Subscribe(std::function<void(const T&)> handler) const {
        return assigned_.Subscribe(std::move(handler));
    }

    Stream<T> Changes() const { return Stream<T>::From(*this); }

private:
    T value_{};
    mutable Event<const T&> assigned_;
};

/// An observable back reference: it reads as null once nothing else holds its target.
template <class T>
class WeakProperty {
public:
    using Value = std::shared_ptr<T>;

    WeakProperty() = default;
    WeakProperty(const WeakProperty&) = delete;
    WeakProperty& operator=(const WeakProperty&) = delete;

    Value operator()() const { return target_.lock(); }

    void operator=(Value target) {
        target_ = target;
        assigned_.Raise(target);
    }

    Subscription Subscribe(std::function<void(const Value&)> handler) const {
        return assigned_.Subscribe(std::move(handler));
    }

    Stream<Value> Changes() const { return Stream<Value>::From(*this); }

private:
    std::weak_ptr<T> target_;
    mutable Event<const Value&> assigned_;
};

} // namespace zephyrant
