#pragma once

namespace zephyrant {

class Collider;

/// A component that also derives from this hears, while it is enabled, of the contacts of the colliders on its own
/// object. Calls come after the bodies have moved, so a listener may change anything.
class ContactListener {
public:
    /// One of the two colliders is a trigger; both objects are told.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    /// On every later physics step of the overlap.
    virtual void OnTriggerStay(Collider& /*other*/) {}
    /// Also comes, at once, when either collider is switched off or destroyed.
    virtual void OnTriggerExit(Collider& /*other*/) {}

protected:
    ~ContactListener() = default;
};

} // namespace zephyrant
