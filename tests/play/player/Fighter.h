#pragma once

#include "platform/base/Random.h"
#include "play/player/Survey.h"

namespace zephyrant {
class EnemyView;
}

namespace zephyrant::player {

/// Works the weapon in hand, the abilities and the med kit, with a person's delays.
class Fighter {
public:
    explicit Fighter(std::uint64_t seed) : chance_(seed) {}

    /// The places from which that enemy, where it is now, can be hit.
    static Goal StrikingPlaces(const EnemyView& enemy);
    /// -1 or 1.
    static float DirectionTo(const EnemyView& enemy);

    /// For every frame: attacks whatever is in line, and heals.
    void React();

private:
    /// Something that is done only once it has been wanted for a moment.
    struct Urge {
        /// Seconds.
        float Quickest, Slowest;
        std::optional<double> DueAt;
    };

    bool IsDue(Urge& urge, bool isWanted);

    Random chance_;
    Urge attack_{0.1f, 0.3f};
    Urge ability_{0.5f, 2.5f};
    /// The health bar is in a corner of the screen.
    Urge heal_{0.5f, 1.5f};
};

} // namespace zephyrant::player
