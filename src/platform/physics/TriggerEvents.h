#pragma once

#include "platform/base/Event.h"
#include "platform/physics/ContactListener.h"
#include "platform/scene/Component.h"

namespace zephyrant {

/// The trigger contacts of its object as events, for whoever listens from elsewhere.
class TriggerEvents : public Component, public ContactListener {
public:
    Event<Collider&> Entered;
    /// On every physics step, for each collider that stays inside.
    Event<Collider&> Stayed;
    Event<Collider&> Exited;

    void OnTriggerEnter(Collider& other) override { Entered.Raise(other); }
    void OnTriggerStay(Collider& other) override { Stayed.Raise(other); }
    void OnTriggerExit(Collider& other) override { Exited.Raise(other); }
};

} // namespace zephyrant
