/*
 * Enters the body into the physics world when enabled, takes it out when disabled and passes its
 * moves on.
 */
#include "platform/physics/RigidBody.h"

#include "platform/physics/Physics.h"
#include "platform/scene/TypeBuilder.h"

namespace zephyrant {

ZEPHYRANT_COMPONENT(RigidBody);

void RigidBody::MoveTo(Vec2 position) {
    Service<Physics>().Move(*this, position);
}

void RigidBody::OnEnable() {
    Service<Physics>().Add(*this);
}

void RigidBody::OnDisable() {
    Service<Physics>().Remove(*this);
    Velocity = force_ = Vec2(0);
    AngularVelocity = 0;
    // Interpolate no longer visits the body, so the last offset would stay.
    Object().SetDrawOffset(Vec2(0));
}

} // namespace zephyrant
