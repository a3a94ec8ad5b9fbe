#pragma once

#include "platform/physics/Collider.h"

namespace zephyrant {

class ColliderIndex;

/// Finds what the triggers overlap and tells the listeners, in the order the colliders were switched on.
/// A side hears of an exit only if it heard of the entry.
class Contacts {
public:
    void FindOverlaps(const std::vector<Collider*>& colliders, const ColliderIndex& index);
    void Deliver();

    static void EndOverlapsOf(Collider& collider);

private:
    enum class Change { Enter, Stay, Exit };

    /// One switching-on of a collider: a listener that runs earlier may end it.
    struct Party {
        Handle<Collider> Target;
        std::uint64_t Serial;

        Party(Collider& collider) : Target(collider), Serial(collider.serial_) {}
        bool IsPresent() const { return Target && Target->serial_ == Serial; }
    };

    struct Contact {
        Change What;
        Party A;
        Party B;
    };

    using Callback = void (ContactListener::*)(Collider&);

    void FindOverlapsOf(Collider& trigger, const ColliderIndex& index);
    static bool Watches(const Collider& trigger, const Collider& other);
    static bool Touch(const Collider& trigger, const Collider& other);
    static void Begin(const Contact& contact);
    static void End(Collider& a, Collider& b);
    static void TellBoth(const Contact& contact, Callback callback);
    static void Tell(Collider& collider, Callback callback, Collider& other);

    std::vector<Contact> pending_;
    std::vector<Collider*> found_;
};

} // namespace zephyrant
