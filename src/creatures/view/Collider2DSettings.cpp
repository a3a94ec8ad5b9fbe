/*
 * Remembers the object's colliders as it starts and, when something enters a trigger, has the
 * physics service ignore that collider against each of them.
 */
#include "creatures/view/Collider2DSettings.h"

#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/TypeBuilder.h"

namespace zephyrant {

ZEPHYRANT_COMPONENT(Collider2DSettings);

void Collider2DSettings::OnStart() {
    const auto own = Object().GetComponents<Collider>();
    colliders_.assign(own.begin(), own.end());
}

void Collider2DSettings::OnTriggerEnter(Collider& other) {
    if (!IgnoreLayers.Contains(other.Object().GetLayer()))
        return;
    // A handle may have gone empty since the start.
    for (const Handle<Collider>& own : colliders_)
        if (own)
            Service<Physics>().IgnoreCollision(*own, other);
}

} // namespace zephyrant
