#include "kits/platformer/PathMover.h"

#include "platform/physics/RigidBody.h"
#include "platform/scene/Shape.h"
#include "platform/scene/TypeBuilder.h"

namespace zephyrant {

ZEPHYRANT_COMPONENT(PathMover);

void PathMover::OnCreate() {
    body_ = RequireComponent<RigidBody>();
    if (const auto* shape = GetComponent<Shape>(); shape && Path.empty()) {
        Path = shape->Points;
        IsLoop = IsLoop || shape->IsClosed;
    }
    stops_ = {Object().Position()};
    for (const Vec2 offset : Path)
        if (stops_.front() + offset != stops_.back())
            stops_.push_back(stops_.front() + offset);
    for (std::size_t i = stops_.size() - 1; !IsLoop && i > 1; --i)
        stops_.push_back(stops_[i - 1]);
}

void PathMover::OnPhysicsStep() {
    body_->Velocity = Vec2(0);
    if (!IsMoving || stops_.size() < 2 || Speed <= 0)
        return;
    const std::size_t next = (leg_ + 1) % stops_.size();
    const float travelSeconds = std::max(glm::distance(stops_[leg_], stops_[next]) / Speed, GameClock().PhysicsStep());
    secondsOnLeg_ += GameClock().PhysicsStep();
    const float progress = (secondsOnLeg_ - Pause) / travelSeconds;
    const Vec2 goal = Lerp(stops_[leg_], stops_[next], glm::smoothstep(0.0f, 1.0f, progress));
    body_->Velocity = (goal - Object().Position()) / GameClock().PhysicsStep();
    if (progress >= 1) {
        leg_ = next;
        secondsOnLeg_ = 0;
    }
}

} // namespace zephyrant
