#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

namespace zephyrant {

class Animator;
class SoundPlayer;

/// Spits a burst of acid when a scene event tells it to: leftwards, or rightwards when it is mirrored. Each glob deals
/// the damage of its template.
class TubeAcidCanon : public Component {
public:
    Template AcidBullet;
    /// Gets the trigger "PreAttack".
    Handle<Animator> AcidAnimation;
    Handle<SceneObject> FirePoint;
    /// How much faster each bullet is than the one before.
    Vec2 SpeedIncrement{0};
    int BulletsCount = 0;
    float Delay = 0;  ///< seconds before the first bullet
    float Period = 0; ///< seconds between bullets

    void ExecuteCanonAttack();

    static void Describe(auto& type) {
        Component::Describe(type);
        type.Field("AcidBullet", &TubeAcidCanon::AcidBullet);
        type.Field("AcidAnimation", &TubeAcidCanon::AcidAnimation);
        type.Field("FirePoint", &TubeAcidCanon::FirePoint);
        type.Field("SpeedIncrement", &TubeAcidCanon::SpeedIncrement);
        type.Field("BulletsCount", &TubeAcidCanon::BulletsCount).Within(NotNegative);
        type.Field("Delay", &TubeAcidCanon::Delay).Within(TimeSpan);
        type.Field("Period", &TubeAcidCanon::Period).Within(TimeSpan);
        type.Operation("ExecuteCanonAttack", &TubeAcidCanon::ExecuteCanonAttack);
    }

    void OnCreate() override;

private:
    Routine Attack();
    void Spit(int index);

    Handle<SoundPlayer> sound_;
};

/// Every so often plays "Gas" on one of the animators at or below it, chosen by chance.
class GasTube : public Component {
public:
    /// Seconds of real time.
    int Delay = 0;

    static void Describe(auto& type) {
        Component::Describe(type);
        type.Field("Delay", &GasTube::Delay).Within(TimeSpan);
    }

    void OnStart() override;
    void OnUpdate() override;

private:
    std::vector<Handle<Animator>> vents_;
    double lastPuff_ = 0;
};

} // namespace zephyrant
