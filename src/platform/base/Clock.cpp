/*
 * Turns frame lengths into real, unscaled and game time, then hands out fixed physics steps until
 * they catch up with game time. Call Advance once a frame, then NextPhysicsStep until it returns
 * false, or Time and Delta keep reporting the step's values.
 */
#include "platform/base/Clock.h"

#include "platform/base/Math.h"

namespace zephyrant {

Clock::WallTimePoint Clock::WallTime() const {
    return start_ + std::chrono::duration_cast<WallTimePoint::duration>(std::chrono::duration<double>(realTime_));
}

void Clock::SetTimeScale(float scale) {
    timeScale_ = std::max(0.0f, scale);
}

void Clock::SetPhysicsStep(double seconds) {
    // PhysicsTime still counts with the old length here, so this must come before step_ changes;
    // otherwise the steps already taken would be measured anew.
    stepChangeTime_ = PhysicsTime();
    stepChangeCount_ = physicsSteps_;
    step_ = seconds;
}

float Clock::PhysicsBlend() const {
    return Clamp01(static_cast<float>((time_ - PhysicsTime()) / step_));
}

void Clock::Advance(double realSeconds) {
    const double unscaled = std::min(realSeconds, LongestFrame);
    ++frame_;
    realTime_ += realSeconds;
    unscaledTime_ += unscaled;
    time_ += unscaled * timeScale_;
    unscaledDelta_ = static_cast<float>(unscaled);
    delta_ = static_cast<float>(unscaled * timeScale_);
}

bool Clock::NextPhysicsStep() {
    inPhysicsStep_ = HasReached(time_, PhysicsTime() + step_);
    if (inPhysicsStep_)
        ++physicsSteps_;
    return inPhysicsStep_;
}

double Clock::PhysicsTime() const {
    return stepChangeTime_ + static_cast<double>(physicsSteps_ - stepChangeCount_) * step_;
}

} // namespace zephyrant
