#pragma once

#include "platform/physics/ContactListener.h"
#include "platform/scene/Component.h"

namespace zephyrant {

/// Whatever of `IgnoreLayers` touches a trigger of this object passes through all the object's colliders from then on.
class Collider2DSettings : public Component, public ContactListener {
public:
    LayerMask IgnoreLayers;

    static void Describe(auto& type) {
        Component::Describe(type);
        type.Field("IgnoreLayers", &Collider2DSettings::IgnoreLayers);
    }

    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;

private:
    std::vector<Handle<Collider>> colliders_;
};

} // namespace zephyrant
