#pragma once

#include "platform/scene/SceneObject.h"

namespace zephyrant {
class InSceneTeleport;
class PathMover;
} // namespace zephyrant

namespace zephyrant::player {

/// The things in a level that matter for getting about. They last as long as the level does.
struct Fixtures {
    explicit Fixtures(SceneObject& level);

    Rect Bounds;
    std::vector<Rect> Pits;
    /// The parts of hazards that hurt, of which some are switched on only now and then.
    std::vector<SceneObject*> Traps;
    std::vector<SceneObject*> Doors;
    /// Ledges that are not always there.
    std::vector<SceneObject*> Bridges;
    std::vector<PathMover*> Lifts;
    std::vector<InSceneTeleport*> Teleports;

    bool IsFatal(const Rect& body) const;
    /// Whether a trap would hurt a hero who stepped in now: it is on, or it is sprung by a step.
    static bool IsLive(const SceneObject& trap);
    /// Whether a door, bridge, lift or teleport can be passed or used at this moment.
    static bool IsOpen(const SceneObject& fixture);
};

} // namespace zephyrant::player
