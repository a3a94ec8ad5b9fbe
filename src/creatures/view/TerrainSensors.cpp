#include "creatures/view/TerrainSensors.h"

#include "platform/physics/Collider.h"
#include "platform/scene/TypeBuilder.h"

namespace zephyrant {

ZEPHYRANT_COMPONENT(WallChecker);
ZEPHYRANT_COMPONENT(PlatformChecker);

void TerrainSensor::OnCreate() {
    Object().SetLayer(Layer::PlatformsChecker);
    // Nothing else would be counted, so the physics need not look for it.
    if (auto* trigger = GetComponent<Collider>())
        trigger->Touches = Layers;
}

void TerrainSensor::OnTriggerEnter(Collider& other) {
    if (Layers.Contains(other.Object().GetLayer()))
        ++count_;
}

void TerrainSensor::OnTriggerExit(Collider& other) {
    // Exits still arrive after a despawn has cleared the count.
    if (Layers.Contains(other.Object().GetLayer()) && count_ > 0)
        --count_;
}

} // namespace zephyrant
