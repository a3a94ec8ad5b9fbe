#pragma once

#include "platform/base/Random.h"
#include "play/player/Diary.h"
#include "play/player/Outfitter.h"

namespace zephyrant::player {

class Visit;

/// Plays the game as an ordinary attentive person would, with nothing but input actions and clicks, and reads the world
/// to decide. The same seeds give the same game. Whatever it cannot do throws Stuck.
class Player {
public:
    Player(WeaponAnimationType style, std::uint64_t seed);

    const Diary& Record() const { return diary_; }

    /// From the logos, through the movie and the tutorial, into the village.
    void StartNewGame();
    /// From the logos into the saved game.
    void Continue();
    /// Through the pause menu.
    void Quit();

    /// Goes to the village, talks to everyone who has something to say, and trades.
    void VisitVillage();
    /// Goes there, does all that is to be done and leaves by the way onward, trying again after a death or a missed
    /// quest item.
    void Clear(const std::string& location);
    /// By the world map, or by the village's portal while the map has it locked.
    void TravelTo(const std::string& location);
    /// Walks up to the nearest enemies and lets go of the controls, until dead and back at the start.
    void StandStillInAFight();

private:
    /// Plays in the current level; false if that ends in the hero's death, after which the level has been reloaded.
    bool Survive(const std::function<void(Visit&)>& play);
    void ReachMainMenu();

    Hands hands_;
    Outfitter outfitter_;
    Diary diary_;
    Random chance_;
};

} // namespace zephyrant::player
