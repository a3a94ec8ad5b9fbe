#pragma once

#include "kits/mvvm/Container.h"
#include "kits/mvvm/Controller.h"
#include "platform/scene/Component.h"

namespace zephyrant {

/// A component of the kernel's scene that puts one system's controllers and named view models into the container.
class SystemRegistrar : public Component {
public:
    virtual void Load() = 0;

protected:
    /// Controllers are set up in the order in which they were registered.
    template <class... Controllers>
    static void RegisterControllers() {
        (Service<Container>().RegisterController(std::make_shared<Controllers>()), ...);
    }

    /// The record can be resolved at once, and is initialised when its controller is set up.
    template <class T>
    static void RegisterViewModel(const std::string& identifier) {
        Container& container = Service<Container>();
        const auto record = container.ControllerFor(typeid(T)).CreateForSetup(identifier);
        container.Register(std::static_pointer_cast<T>(record), identifier);
    }
};

/// A registrar that has nothing but controllers to register.
template <class... Controllers>
class RegistrarOf : public SystemRegistrar {
public:
    void Load() override { RegisterControllers<Controllers...>(); }
};

} // namespace zephyrant
