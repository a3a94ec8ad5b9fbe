#pragma once

#include "platform/scene/Component.h"

namespace zephyrant {

class RigidBody;

/// Drives the kinematic RigidBody on its object along a path, easing into each point: a moving platform.
class PathMover : public Component {
public:
    /// Offsets from where the object starts, which is the first stop. Left empty, the points of the object's Shape.
    std::vector<Vec2> Path;
    float Speed = 2.5f; ///< units/s, on average
    float Pause = 0.6f; ///< seconds at each point
    /// Goes from the last point straight to the first, instead of back along the path.
    bool IsLoop = false;
    bool IsMoving = true;

    void SetMoving(bool isMoving) { IsMoving = isMoving; }

    static void Describe(auto& type) {
        Component::Describe(type);
        type.Field("Path", &PathMover::Path);
        type.Field("Speed", &PathMover::Speed).Within(NotNegative);
        type.Field("Pause", &PathMover::Pause).Within(TimeSpan);
        type.Field("IsLoop", &PathMover::IsLoop);
        type.Field("IsMoving", &PathMover::IsMoving);
        type.Operation("SetMoving", &PathMover::SetMoving);
    }

    /// Every point of one whole round, in the world.
    const std::vector<Vec2>& Stops() const { return stops_; }
    /// Where it will be after each of the next physics steps.
    std::vector<Vec2> Forecast(int steps) const;

    void OnCreate() override;
    void OnPhysicsStep() override;

private:
    struct Progress {
        std::size_t Leg = 0;
        float SecondsOnLeg = 0;
    };

    bool IsUnderWay() const { return IsMoving && stops_.size() >= 2 && Speed > 0; }
    /// Goes on by one physics step, and gives the place reached.
    Vec2 Advance(Progress& progress) const;

    Handle<RigidBody> body_;
    std::vector<Vec2> stops_;
    Progress progress_;
};

} // namespace zephyrant
