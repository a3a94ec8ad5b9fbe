#pragma once

#include "play/player/Alertness.h"
#include "play/player/Hands.h"
#include "play/player/Survey.h"

namespace zephyrant::player {

/// Steers the hero. Before each move it tries them all on a copy of the motor, and takes the one that gets nearest to
/// the goal by the survey without getting hurt; so it needs no waypoints, and a knock only changes where it starts
/// from.
class Walker {
public:
    Walker(Hands& hands, Survey& survey, std::uint64_t seed);

    /// Makes one move towards the goal, or waits a moment for a lift or for a danger to pass. False, without having
    /// moved, when no way leads there.
    bool Approach(const Goal& goal);
    /// Stays about where it is for a moment, turned that way (-1 or 1) if one is given, and dodges.
    void Linger(float facing = 0);

private:
    using Estimate = std::function<float(const Motor&)>;

    /// A move, and what would come of it.
    struct Outlook {
        Move Plan;
        std::vector<Vec2> Track;
        /// In seconds, like the rest: what the detour to avoid it would be worth.
        float Harm = 0;
        float TimeLeft = Unreachable;

        float Cost() const;
    };

    void LookAround();
    void WatchLifts();
    Outlook Foresee(const Move& move, const Estimate& timeLeft);
    std::vector<Outlook> ForeseeAll(const Estimate& timeLeft);
    void MoveDecks(Motor& motor, std::size_t step);
    float HarmAlong(const std::vector<Vec2>& track) const;
    Outlook Choose(const Estimate& timeLeft);
    Move Rest(float facing) const;
    bool TakeTeleport(const Survey::Times& times);
    void Perform(const Outlook& outlook);

    Hands& hands_;
    Survey& survey_;
    Alertness alertness_;
    Random chance_;
    Imagined world_;
    std::vector<Threat> threats_;
    std::vector<Rect> liveTraps_;
    /// For each of the world's decks, its box now and after each step to come.
    std::vector<std::vector<Rect>> deckTracks_;
    double lastHeadway_ = 0;
};

} // namespace zephyrant::player
