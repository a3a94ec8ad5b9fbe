#pragma once

#include "kits/pooling/Spawner.h"

namespace zephyrant {

/// Hears from the WaveSpawner on its object.
class WaveListener : public Component {
public:
    /// When a wave begins, and then at every whole second.
    virtual void WaveTimeRemainingChanged(int /*secondsRemaining*/) {}
    /// The last wave is over; the game is won if no enemy of the waves is left.
    virtual void GameOver(bool /*hasWon*/) {}
};

/// The templates of one wave, in their order of arrival: "Enemies/Bat*2, Enemies/Giant".
struct Wave {
    std::vector<Template> Members;

    static Wave Parse(std::string_view text);
};

/// Sends waves of pooled enemies. A wave ends when its time is up, or sooner when the field has been cleared.
class WaveSpawner : public Component {
public:
    std::vector<Wave> Waves;
    int WaveSeconds = 30;
    /// Seconds between two arrivals.
    float Interval = 1.2f;
    /// Used in turn; with none, enemies arrive at this object.
    std::vector<Handle<SceneObject>> SpawnPoints;
    /// Shown at a spawn point for `WarningSeconds` before an enemy arrives there.
    Template Warning;
    float WarningSeconds = 1;
    SceneEvent OnWaveStarted;
    SceneEvent OnGameOver;

    /// Does nothing the second time.
    void Begin();

    static void Describe(auto& type) {
        Component::Describe(type);
        type.Field("Waves", &WaveSpawner::Waves);
        type.Field("WaveSeconds", &WaveSpawner::WaveSeconds).Within(TimeSpan);
        type.Field("Interval", &WaveSpawner::Interval).Within(TimeSpan);
        type.Field("SpawnPoints", &WaveSpawner::SpawnPoints);
        type.Field("Warning", &WaveSpawner::Warning);
        type.Field("WarningSeconds", &WaveSpawner::WarningSeconds).Within(TimeSpan);
        type.Field("OnWaveStarted", &WaveSpawner::OnWaveStarted);
        type.Field("OnGameOver", &WaveSpawner::OnGameOver);
        type.Operation("Begin", &WaveSpawner::Begin);
    }

private:
    Routine RunWaves();
    Routine CountDown();
    Routine Send(Template enemy, float delay);
    bool IsFieldClear() const;

    std::vector<SpawnHandle> sent_;
    int onTheirWay_ = 0;
    std::size_t nextPoint_ = 0;
    bool hasBegun_ = false;
};

} // namespace zephyrant
