#pragma once

#include "platform/scene/Component.h"

#include <mutex>

namespace zephyrant {

/// The components of one single-instance type, and which of them is the instance.
class SingletonState {
public:
    void Add(Component& component) { all_.emplace_back(component); }
    /// `create` adds a component of the type to the object that it is given.
    Component& Instance(const std::type_info& type, Component& (*create)(SceneObject&));
    bool IsMissingInScene() { return Active().empty(); }
    void DestroyInstance();

private:
    std::vector<Component*> Active();

    std::vector<Handle<Component>> all_;
    Handle<Component> instance_;
    /// Re-entrant, because making the instance runs its hooks, which ask for the instance.
    std::recursive_mutex mutex_;
};

/// The base of a component that exists once in a run and outlives scenes.
template <class T>
class Singleton : public Component {
public:
    /// Finds or creates the instance. Each call also destroys one rival, if there is any.
    static T& Instance() {
        const auto create = [](SceneObject& object) -> Component& { return object.AddComponent<T>(); };
        return static_cast<T&>(Service<State>().Instance(typeid(T), create));
    }

    static bool IsMissingInScene() { return Service<State>().IsMissingInScene(); }
    static void DestroySingleton() { Service<State>().DestroyInstance(); }

    /// In a second component of the type this destroys that very component, so an override goes on only if
    /// `!IsDestroyed()`.
    void OnEnable() override {
        SceneObject& object = Instance().Object();
        if (!object.Name().ends_with(Suffix))
            object.SetName(object.Name() + Suffix);
    }

protected:
    Singleton() { Service<State>().Add(*this); }

private:
    static constexpr const char* Suffix = " (Singleton)";

    struct State : SingletonState {};
};

} // namespace zephyrant
