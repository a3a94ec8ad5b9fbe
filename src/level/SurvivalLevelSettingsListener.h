#pragma once

#include "kits/waves/WaveSpawner.h"

namespace zephyrant {

/// Shows the time left in a wave on the HUD, and opens the way to the boss when the waves are over.
class SurvivalLevelSettingsListener : public WaveListener {
public:
    Handle<SceneObject> BossPortal;

    void WaveTimeRemainingChanged(int secondsRemaining) override;
    void GameOver(bool hasWon) override;

    static void Describe(auto& type) {
        WaveListener::Describe(type);
        type.Field("BossPortal", &SurvivalLevelSettingsListener::BossPortal);
    }
};

} // namespace zephyrant
