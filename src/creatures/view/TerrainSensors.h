#pragma once

#include "kits/mvvm/View.h"
#include "kits/pooling/Spawner.h"
#include "platform/physics/ContactListener.h"

namespace zephyrant {

/// Counts the colliders of some layers that overlap the trigger on its object.
class TerrainSensor : public ViewAttachment, public ContactListener, public IPoolListener {
public:
    LayerMask Layers;

    static void Describe(auto& type) {
        ViewAttachment::Describe(type);
        type.Field("Layers", &TerrainSensor::Layers);
    }

    void OnCreate() override;
    void OnDisable() override { count_ = 0; }
    void OnDespawned() override { count_ = 0; }
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

protected:
    bool TouchesAny() const { return count_ > 0; }

private:
    int count_ = 0;
};

/// Sits ahead of an enemy's body.
class WallChecker : public TerrainSensor {
public:
    bool HasWalls() const { return TouchesAny(); }
};

/// Sits ahead of an enemy's feet, reaching into the floor.
class PlatformChecker : public TerrainSensor {
public:
    bool HasPlatforms() const { return TouchesAny(); }
};

} // namespace zephyrant
