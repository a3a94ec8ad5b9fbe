#pragma once

#include "kits/mvvm/ObservableProperty.h"

namespace zephyrant {

/// A read-only property that is computed anew whenever one of the properties it depends on is assigned.
template <class T>
class ComputedProperty : private ObservableProperty<T> {
public:
    using Value = T;
    using ObservableProperty<T>::operator();
    using ObservableProperty<T>::Subscribe;
    using ObservableProperty<T>::Changes;

    explicit ComputedProperty(std::function<T()> compute) : compute_(std::move(compute)) {}

    /// The recomputation takes its place behind the input's present subscribers.
    template <class Property>
    void DependOn(const Property& input) {
        inputs_ += input.Subscribe([this](const typename Property::Value&) { Recompute(); });
    }

    void ForgetInputs() { inputs_.Dispose(); }
    void Recompute() { ObservableProperty<T>::operator=(compute_()); }

private:
    std::function<T()> compute_;
    Subscriptions inputs_;
};

} // namespace zephyrant
