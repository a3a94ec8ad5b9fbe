#pragma once

#include "play/player/Fixtures.h"
#include "play/player/Imagined.h"
#include "play/player/Move.h"

#include <bitset>
#include <functional>
#include <limits>
#include <map>

namespace zephyrant::player {

inline constexpr float Unreachable = std::numeric_limits<float>::infinity();

/// Tells the places for the hero's feet that would do.
using Goal = std::function<bool(Vec2 feet)>;

/// The player's map of a level: every spot that the hero's own motor gets to with single jumps, and the ways between
/// them. A way through a door, over a bridge or by a lift or a teleport counts only while that is open.
class Survey {
public:
    /// Seconds of travel for each spot.
    using Times = std::vector<float>;
    enum class Ways { OpenNow, All };

    Survey(SceneObject& level, const Motor& hero);

    const Fixtures& Level() const { return fixtures_; }
    /// Adds what can be reached from where the hero stands, if that is new ground.
    void Include(const Motor& hero);

    /// With `asker`, the search ends a few seconds' walk beyond that place.
    Times TimesTo(const Goal& goal, Ways ways = Ways::OpenNow, std::optional<Vec2> asker = {}) const;
    Times TimesFrom(const Motor& hero, float limit = Unreachable) const;
    /// The time for any place, by way of the spots beside it; or for the lift whose deck is `ground`.
    float TimeAt(const Times& times, Vec2 feet, const Collider* ground = nullptr) const;
    /// The spot of a goal that has the least time, if one has any.
    std::optional<Vec2> Nearest(const Times& times, const Goal& goal) const;

    bool Reaches(const Goal& goal) const { return Nearest(Times(spots_.size()), goal).has_value(); }
    /// A spot from which the goal is out of reach with everything open.
    std::optional<Vec2> DeadEnd(const Goal& goal) const;

private:
    using Gates = std::bitset<64>;
    /// In half units.
    using Cell = std::pair<int, int>;

    struct Way {
        std::size_t Other;
        float Seconds;
        Gates Needs;
    };
    struct Spot {
        Vec2 Feet;
        /// On a lift, which does not stay there.
        bool IsAboard = false;
        std::vector<Way> Out, In;
    };

    void PlaceDecks();
    void Explore(std::size_t spot, const Motor& from);
    void Try(std::size_t spot, Motor motor, const Move& move, Way way = {});
    void NotePassage(const Motor& motor, Way& way) const;
    std::size_t Reach(Motor motor);
    void Board(std::size_t lift, std::size_t spot);
    void StandAt(Vec2 feet);
    void Link(std::size_t from, const Way& way);
    Gates GateOf(const SceneObject& fixture) const;
    std::optional<std::size_t> LiftOf(const Collider* ground) const;
    std::vector<std::size_t> Beside(Vec2 feet) const;
    Times Spread(Times times, std::vector<Way> Spot::*ways, Ways which, std::optional<Vec2> asker, float limit) const;

    Fixtures fixtures_;
    Imagined world_;
    std::vector<const SceneObject*> gates_;
    std::vector<Rect> doorways_;
    /// With the seconds that a step inside is worth avoiding.
    std::vector<std::pair<Rect, float>> traps_;
    /// The first stand for the lifts: each for being aboard, wherever the lift is.
    std::vector<Spot> spots_;
    std::map<Cell, std::size_t> spotIn_;
    std::vector<std::pair<std::size_t, Motor>> unexplored_;
};

} // namespace zephyrant::player
