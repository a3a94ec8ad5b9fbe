#pragma once

#include "kits/pooling/Spawner.h"

namespace zephyrant {

/// Despawns its object some time after each spawn: for effects that their spawner forgets.
class Lifespan : public Component, public IPoolListener {
public:
    float Seconds = 1;

    static void Describe(auto& type) {
        Component::Describe(type);
        type.Field("Seconds", &Lifespan::Seconds).Within(TimeSpan);
    }

    void OnSpawned() override;
};

} // namespace zephyrant
