#pragma once

#include "platform/base/Subscription.h"

#include <memory>
#include <string>

namespace zephyrant {

class SerializerStream;

/// A piece of game state with observable properties and command signals. It is held by `shared_ptr` and made by its
/// controller: `Service<Container>().Create<T>()`.
class ViewModel : public std::enable_shared_from_this<ViewModel> {
public:
    ViewModel() = default;
    ViewModel(const ViewModel&) = delete;
    ViewModel& operator=(const ViewModel&) = delete;
    virtual ~ViewModel();

    /// The stored form: "Identifier", then what a subclass adds.
    virtual void Write(SerializerStream& stream) const;
    virtual void Read(const SerializerStream& stream);

    /// Ties a subscription to this record's life.
    void Keep(Subscription subscription) { kept_ += std::move(subscription); }
    /// Ends what the record keeps, its place in its registry included. Destruction does the same.
    void Dispose() { kept_.Dispose(); }

    std::string Identifier;

private:
    Subscriptions kept_;
};

/// The owning pointer of a view model that is known by reference.
template <class T>
std::shared_ptr<T> Share(T& viewModel) {
    return std::static_pointer_cast<T>(viewModel.shared_from_this());
}

} // namespace zephyrant
