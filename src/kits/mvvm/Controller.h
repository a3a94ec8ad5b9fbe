#pragma once

#include "kits/mvvm/Container.h"
#include "kits/mvvm/ViewModel.h"
#include "kits/mvvm/ViewModelRegistry.h"

#include <typeindex>

namespace zephyrant {

/// Makes the view models of one kind and holds the rules behind their commands. Derive from `ControllerOf`.
class Controller {
public:
    Controller() = default;
    Controller(const Controller&) = delete;
    Controller& operator=(const Controller&) = delete;
    virtual ~Controller() = default;

    /// Called by the kernel once every registrar has run. An override calls this first.
    virtual void Setup();

    /// A new, initialised record; without an identifier it gets a fresh one.
    std::shared_ptr<ViewModel> CreateViewModel(std::string identifier = {});
    /// A new record that `Setup` will initialise, when all that it needs has been registered.
    std::shared_ptr<ViewModel> CreateForSetup(std::string identifier);

    virtual std::type_index RecordType() const = 0;
    /// A bare record that no rule knows of.
    virtual std::shared_ptr<ViewModel> CreateEmpty() const = 0;
    /// The record of its kind that the container holds under that name; null when there is none.
    virtual std::shared_ptr<ViewModel> Resolve(const Container& container, std::string_view name) const = 0;

protected:
    /// Installs the command handlers and sets the first values of a new record. An override calls its base first.
    virtual void Initialize(ViewModel&) {}

private:
    std::vector<std::shared_ptr<ViewModel>> awaitingSetup_;
};

/// The controller of the records of type T. `Base` is the controller of T's own base class, if that has rules too.
template <class T, class Base = Controller>
class ControllerOf : public Base {
public:
    using Record = T;

    std::shared_ptr<T> Create(std::string identifier = {}) {
        return std::static_pointer_cast<T>(this->CreateViewModel(std::move(identifier)));
    }

    const ViewModelRegistry<T>& Registry() const { return registry_; }
    std::type_index RecordType() const override { return typeid(T); }
    std::shared_ptr<ViewModel> CreateEmpty() const override { return std::make_shared<T>(); }
    std::shared_ptr<ViewModel> Resolve(const Container& container, std::string_view name) const override {
        return container.Resolve<T>(name);
    }

protected:
    void Initialize(ViewModel& record) override {
        Base::Initialize(record);
        registry_.Add(static_cast<T&>(record));
    }

private:
    ViewModelRegistry<T> registry_;
};

} // namespace zephyrant
