#pragma once

#include "platform/scene/Component.h"

#include <any>

namespace zephyrant {

class Observer {
public:
    virtual ~Observer() = default;
    virtual void OnChanged(const std::any& object) = 0;
};

/// Marks whatever can be observed.
class IObservable {
public:
    virtual ~IObservable() = default;
};

/// Notifies a list of observers, each of which must be removed before it dies.
class Observable : public Component, public IObservable {
public:
    static void Describe(auto& type) {
        Component::Describe(type);
        type.Operation("NotifyObservers", static_cast<void (Observable::*)()>(&Observable::NotifyObservers));
    }

    /// One that is added twice is called twice.
    void AddObserver(Observer& observer) { observers_.push_back(&observer); }
    void RemoveObserver(const Observer& observer);
    void RemoveAllObservers() { observers_.clear(); }
    bool HasObserver(const Observer& observer) const;

    /// Reaches those added meanwhile too. Removing one meanwhile makes the pass skip the next.
    void NotifyObservers(const std::any& object);
    /// With a pointer to this Observable.
    void NotifyObservers() { NotifyObservers(this); }

private:
    std::vector<Observer*> observers_;
};

} // namespace zephyrant
