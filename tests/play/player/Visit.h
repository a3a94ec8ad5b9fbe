#pragma once

#include "play/player/Errands.h"
#include "play/player/Fighter.h"
#include "play/player/Walker.h"

namespace zephyrant::player {

/// Thrown out of whatever a Visit is doing when the hero dies or the scene is left.
struct VisitEnded {
    bool HasDied;
};

/// One stay in a level, from the hero's arrival to leaving or dying. Enemies that come near are fought on the way.
class Visit {
public:
    Visit(Hands& hands, std::uint64_t seed);

    /// Between two errands, with no enemy in view.
    Event<> AtLeisure;

    /// Does all that can be done without waiting, the nearest first.
    void RunErrands();
    void Run(const Errand& errand);
    /// Runs errands, waits for what is to come and works switches again, until that portal can be reached.
    void OpenWayTo(SceneObject& portal);
    void GoTo(SceneObject& usable);
    /// Goes there and presses "Use".
    void Use(SceneObject& usable);

private:
    /// An errand that is left alone until then: it is done, or it came to nothing.
    struct Shelved {
        Handle<SceneObject> Target;
        double Until;
    };

    void Watch();
    bool IsShelved(const Errand& errand) const;
    std::optional<Errand> Choose(const std::vector<Errand>& errands);
    std::optional<Errand> NearestFoe() const;
    bool Reach(const Errand& errand);
    void Fight(const Errand& foe);
    void KeepAtTheBoss();
    void Settle();
    std::string WhatIsLeft() const;

    Hands& hands_;
    Handle<SceneObject> hero_;
    Survey survey_;
    Walker walker_;
    Fighter fighter_;
    std::vector<Shelved> shelved_;
    double deadline_;
    Subscription watch_;
};

} // namespace zephyrant::player
