#pragma once

#include "platform/physics/ContactListener.h"
#include "platform/scene/Component.h"

namespace zephyrant {

/// A trigger that hurts the creatures in it: once for each stay, or once in every period.
class UniversalTrap : public Component, public ContactListener {
public:
    LayerMask Layers = LayerMask::All();
    int DefaultDamage = 0;
    bool Knockback = false;
    float KnockbackForceModifier = 1;
    /// Seconds, if above 0. One countdown serves all who are inside.
    float Period = 0;

    void ClearTrappedObjects() { trapped_.clear(); }

    static void Describe(auto& type) {
        Component::Describe(type);
        type.Field("Layers", &UniversalTrap::Layers);
        type.Field("DefaultDamage", &UniversalTrap::DefaultDamage).Within(NotNegative);
        type.Field("Knockback", &UniversalTrap::Knockback);
        type.Field("KnockbackForceModifier", &UniversalTrap::KnockbackForceModifier);
        type.Field("Period", &UniversalTrap::Period).Within(TimeSpan);
        type.Operation("ClearTrappedObjects", &UniversalTrap::ClearTrappedObjects);
    }

    void OnStart() override { countdown_ = Period; }
    void OnEnable() override { ClearTrappedObjects(); }
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    std::vector<Handle<SceneObject>> trapped_;
    float countdown_ = 0;
};

} // namespace zephyrant
