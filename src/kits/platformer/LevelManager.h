#pragma once

#include "platform/base/Event.h"
#include "platform/base/Handle.h"
#include "platform/base/Math.h"

#include <optional>

namespace zephyrant {

class Motor;
class PlatformerCharacter;

/// The players of the running level and its bounds: `Service<LevelManager>()`.
class LevelManager {
public:
    /// The first player of a level brings the bounds with it: those of the Shape on its root object, which a Tiled
    /// map has. Without one the level is endless.
    void AddPlayer(PlatformerCharacter& player);
    /// The first that still exists.
    PlatformerCharacter* Player() const;

    /// Players cannot leave them sideways, and the camera shows nothing outside them.
    std::optional<Rect> LevelBounds;
    /// At every physics step that a player spends below the bounds, where it is held out of sight.
    Event<PlatformerCharacter&> FellOut;

    /// Keeps a player's motor to the bounds.
    void Confine(PlatformerCharacter& character, Motor& motor) const;

private:
    std::vector<Handle<PlatformerCharacter>> players_;
};

} // namespace zephyrant
