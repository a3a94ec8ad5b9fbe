#pragma once

#include "platform/base/Random.h"
#include "platform/scene/SceneObject.h"

namespace zephyrant::player {

/// Something that will hurt, if it goes on as it does now.
struct Threat {
    Rect Box;
    Vec2 Velocity{0};
    float Gravity = 0;
    /// Seconds from now.
    float From = 0;
    float Until = 1;

    bool Hits(const Rect& body, float seconds) const;
};

/// Notices shots and wind-ups as a person does: a moment late, and not every one.
class Alertness {
public:
    explicit Alertness(std::uint64_t seed) : chance_(seed) {}

    /// Those that the player is aware of by now. To be asked several times a second.
    std::vector<Threat> Threats();

private:
    struct Sighting {
        HandleId Source;
        double FirstSeen;
        double NoticedAt;
    };

    void WatchShots(std::vector<Threat>& threats);
    void WatchBlows(std::vector<Threat>& threats);
    /// For how many seconds it has been in view, provided that it has been noticed. After `lasts` seconds it counts as
    /// new.
    std::optional<float> Notice(const SceneObject& source, float lasts);

    /// Its own, so that the player's lapses do not disturb the game's dice.
    Random chance_;
    std::vector<Sighting> earlier_, present_;
};

} // namespace zephyrant::player
