#pragma once

#include "kits/mvvm/ViewModel.h"

#include <string_view>
#include <typeindex>
#include <unordered_map>

namespace zephyrant {

class Controller;

/// Holds the controllers, the services and the named view models of a run: `Service<Container>()`. An instance is found
/// by exactly the type and name it was registered under; a later registration takes an earlier one's place.
class Container {
public:
    template <class T>
    void Register(std::shared_ptr<T> instance, std::string_view name = {}) {
        Register(typeid(T), name, std::move(instance));
    }

    /// Null when there is none.
    template <class T>
    std::shared_ptr<T> Resolve(std::string_view name = {}) const {
        return std::static_pointer_cast<T>(Find(typeid(T), name));
    }

    /// Throws std::logic_error when there is none.
    template <class T>
    T& Require(std::string_view name = {}) const {
        return *static_cast<T*>(Require(typeid(T), name));
    }

    /// In the order of registration.
    template <class T>
    std::vector<std::shared_ptr<T>> ResolveAll() const {
        std::vector<std::shared_ptr<T>> all;
        for (const Entry& entry : EntriesOf(typeid(T)))
            all.push_back(std::static_pointer_cast<T>(entry.Instance));
        return all;
    }

    /// A new view model, initialised by its controller and not registered; without an identifier it gets a fresh one.
    template <class T>
    std::shared_ptr<T> Create(std::string identifier = {}) const {
        return std::static_pointer_cast<T>(CreateViewModel(typeid(T), std::move(identifier)));
    }

    /// `instance` must point to a whole object of `type`.
    void Register(std::type_index type, std::string_view name, std::shared_ptr<void> instance);
    void Unregister(std::type_index type, std::string_view name = {});

    /// Registers a controller as itself and as the maker of its kind of record.
    void RegisterController(std::shared_ptr<Controller> controller);
    /// In the order of registration.
    const std::vector<std::shared_ptr<Controller>>& Controllers() const { return controllers_; }
    /// Throws std::logic_error when no controller makes that kind of record.
    Controller& ControllerFor(std::type_index recordType) const;
    /// The controller of the record class of that name, if there is one.
    Controller* FindControllerFor(std::string_view recordTypeName) const;

private:
    struct Entry {
        std::string Name;
        std::shared_ptr<void> Instance;
    };

    const std::vector<Entry>& EntriesOf(std::type_index type) const;
    std::shared_ptr<void> Find(std::type_index type, std::string_view name) const;
    void* Require(std::type_index type, std::string_view name) const;
    std::shared_ptr<ViewModel> CreateViewModel(std::type_index type, std::string identifier) const;

    /// Declared first so that controllers outlive the records whose commands they handle.
    std::vector<std::shared_ptr<Controller>> controllers_;
    /// Those that a later registration took the place of: records that they made still call them.
    std::vector<std::shared_ptr<Controller>> replaced_;
    std::unordered_map<std::type_index, std::vector<Entry>> entries_;
};

} // namespace zephyrant
