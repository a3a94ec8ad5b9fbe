#pragma once

#include "abilities/strategies/AbilityStrategy.h"

namespace zephyrant {

/// A blow whose animation has the weapon view launch a wave along the ground.
class CrushingWaveStrategy : public AbilityStrategy {
public:
    /// Shared with the weapon view, which launches the wave with it.
    static const std::shared_ptr<zephyrant::AttackDescriptor>& AttackDescriptor();

    Handle<SceneObject> StartPoint;

    static void Describe(auto& type) {
        AbilityStrategy::Describe(type);
        type.Field("StartPoint", &CrushingWaveStrategy::StartPoint);
    }

private:
    void Perform(MyCharacterViewModel& hero) override;
};

} // namespace zephyrant
