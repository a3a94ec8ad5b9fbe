/*
 * Tracks the level's players by handle, and holds their motors to bounds taken from the first
 * one's root object.
 */
#include "kits/platformer/LevelManager.h"

#include "kits/platformer/PlatformerCharacter.h"
#include "platform/scene/Shape.h"

namespace zephyrant {

void LevelManager::AddPlayer(PlatformerCharacter& player) {
    // Once every earlier player is gone, the next one counts as first and replaces the bounds.
    std::erase(players_, nullptr);
    if (players_.empty()) {
        const auto* shape = player.Object().Root().GetComponent<Shape>();
        LevelBounds = shape ? std::optional(shape->WorldBounds()) : std::nullopt;
    }
    if (std::count(players_.begin(), players_.end(), &player) == 0)
        players_.emplace_back(player);
}

PlatformerCharacter* LevelManager::Player() const {
    for (const auto& player : players_)
        if (player)
            return player.Get();
    return nullptr;
}

void LevelManager::Confine(PlatformerCharacter& character, Motor& motor) const {
    if (!LevelBounds || std::count(players_.begin(), players_.end(), &character) == 0)
        return;
    const float half = motor.Size.x / 2;
    // In a level narrower than the body the right edge wins, where std::clamp would be undefined.
    const float x = std::min(std::max(motor.Position.x, LevelBounds->Min.x + half), LevelBounds->Max.x - half);
    if (std::exchange(motor.Position.x, x) != x)
        motor.Velocity.x = 0;

    // A body 2 high over a lower bound of 0 is held at -3.
    const float outOfSight = LevelBounds->Min.y - 1.5f * motor.Size.y;
    if (motor.Position.y < outOfSight) {
        motor.Position.y = outOfSight;
        FellOut.Raise(character);
    }
}

} // namespace zephyrant
