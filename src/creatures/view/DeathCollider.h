#pragma once

#include "platform/physics/ContactListener.h"
#include "platform/scene/Component.h"

namespace zephyrant {

/// A kill zone: at every physics step, a creature in the trigger takes a hit as large as its health.
class DeathCollider : public Component, public ContactListener {
public:
    void OnTriggerStay(Collider& other) override;
};

} // namespace zephyrant
