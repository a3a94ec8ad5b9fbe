/*
 * Sorts a level's objects once, at construction, into the lists that matter for movement, and
 * answers questions about their present state. Pits are stored as fixed rectangles, while the
 * others are pointers whose state is read at each call.
 */
#include "play/player/Fixtures.h"

#include "creatures/view/DeathCollider.h"
#include "kits/platformer/PathMover.h"
#include "level/InSceneTeleport.h"
#include "level/IngameButton.h"
#include "level/UniversalTrap.h"
#include "platform/scene/Shape.h"
#include "play/player/Sight.h"

namespace zephyrant::player {

Fixtures::Fixtures(SceneObject& level)
    : Bounds(level.RequireComponent<Shape>().WorldBounds()), Lifts(level.GetComponentsInChildren<PathMover>()),
      Teleports(level.GetComponentsInChildren<InSceneTeleport>(true)) {
    std::erase_if(Lifts, [](PathMover* lift) { return lift->Object().GetLayer() != Layer::MovingOneWayPlatforms; });
    // The first match wins, so a pit is never listed as a trap too. Bridges are known by being
    // inactive at this moment; a ledge that is already out is not listed.
    for (SceneObject* object : level.Subtree()) {
        if (object->GetComponent<DeathCollider>())
            Pits.push_back(BoundsOf(*object));
        else if (object->GetComponent<UniversalTrap>())
            Traps.push_back(object);
        else if (object->GetLayer() == Layer::Walls && object->Parent()->GetLayer() == Layer::Walls)
            Doors.push_back(object);
        else if (object->GetLayer() == Layer::OneWayPlatforms && !object->IsActiveInHierarchy())
            Bridges.push_back(object);
    }
}

bool Fixtures::IsFatal(const Rect& body) const {
    return body.Max.y < Bounds.Min.y || std::ranges::any_of(Pits, [&](const Rect& pit) { return pit.Overlaps(body); });
}

bool Fixtures::IsLive(const SceneObject& trap) {
    return trap.IsActiveInHierarchy() || trap.Parent()->GetComponent<IngameButton>();
}

bool Fixtures::IsOpen(const SceneObject& fixture) {
    if (const auto* lift = fixture.GetComponent<PathMover>())
        return lift->IsMoving;
    // Walls are open when inactive, everything else when active: a door that is switched off gives
    // false != true, hence open.
    return fixture.IsActiveInHierarchy() != (fixture.GetLayer() == Layer::Walls);
}

} // namespace zephyrant::player
