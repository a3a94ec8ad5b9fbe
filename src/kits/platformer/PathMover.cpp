/*
 * Turns a path into one closed round of stops, then in each physics step gives the body the
 * velocity that takes it to its next place on that round. Driving and forecasting share one
 * stepping method, the forecast on a copy of the progress, so the two agree.
 */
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
    // Appends the inner stops in reverse, so that wrapping round leads back to the start: A, B, C
    // becomes A, B, C, B.
    for (std::size_t i = stops_.size() - 1; !IsLoop && i > 1; --i)
        stops_.push_back(stops_[i - 1]);
}

void PathMover::OnPhysicsStep() {
    body_->Velocity = IsUnderWay() ? (Advance(progress_) - Object().Position()) / GameClock().PhysicsStep() : Vec2(0);
}

std::vector<Vec2> PathMover::Forecast(int steps) const {
    std::vector<Vec2> places(steps, Object().Position());
    if (Progress progress = progress_; IsUnderWay())
        std::ranges::generate(places, [&] { return Advance(progress); });
    return places;
}

Vec2 PathMover::Advance(Progress& progress) const {
    const std::size_t next = (progress.Leg + 1) % stops_.size();
    const Vec2 from = stops_[progress.Leg];
    const float travelSeconds = std::max(glm::distance(from, stops_[next]) / Speed, GameClock().PhysicsStep());
    progress.SecondsOnLeg += GameClock().PhysicsStep();
    // Below 0 during the pause, which smoothstep clamps to the start of the leg. At Speed 2.5 and
    // Pause 0.6, a leg of 5 units is half done after 1.6 s.
    const float share = (progress.SecondsOnLeg - Pause) / travelSeconds;
    if (share >= 1)
        progress = {.Leg = next};
    return Lerp(from, stops_[next], glm::smoothstep(0.0f, 1.0f, share));
}

} // namespace zephyrant
