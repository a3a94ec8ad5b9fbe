/*
 * Starts a new countdown to the object's despawn at each spawn.
 */
#include "kits/pooling/Lifespan.h"

#include "platform/scene/TypeBuilder.h"

namespace zephyrant {

ZEPHYRANT_COMPONENT(Lifespan);

void Lifespan::OnSpawned() {
    Service<Spawner>().DespawnAfter(Object(), Seconds);
}

} // namespace zephyrant
