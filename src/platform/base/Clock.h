#pragma once

#include <chrono>
#include <cstdint>

namespace zephyrant {

/// Every notion of time in the game, in seconds. All of them follow from the frame lengths fed to Advance, so the
/// same frames give the same run at any speed.
class Clock {
public:
    using WallTimePoint = std::chrono::system_clock::time_point;

    static constexpr double UsualPhysicsStep = 0.02;
    /// A longer frame (a stall, a dragged window) counts as this long in game time.
    static constexpr double LongestFrame = 0.1;

    explicit Clock(WallTimePoint start = {}) : start_(start) {}

    /// Game time since the start: scaled, and during a physics step that step's own time.
    double Time() const { return inPhysicsStep_ ? PhysicsTime() : time_; }
    /// The frame's length in game time; during a physics step, the step's.
    float Delta() const { return inPhysicsStep_ ? PhysicsStep() : delta_; }
    /// Game time as it would be with a time scale of 1.
    double UnscaledTime() const { return unscaledTime_; }
    float UnscaledDelta() const { return unscaledDelta_; }
    /// Time since the start, stalls included.
    double RealTime() const { return realTime_; }
    WallTimePoint WallTime() const;
    std::uint64_t Frame() const { return frame_; }

    float TimeScale() const { return timeScale_; }
    /// Takes effect with the next frame. Negative scales count as 0.
    void SetTimeScale(float scale);

    /// The length of a physics step in game time.
    float PhysicsStep() const { return static_cast<float>(step_); }
    /// Above 0. Slow motion shortens the steps to keep movement smooth.
    void SetPhysicsStep(double seconds);
    bool InPhysicsStep() const { return inPhysicsStep_; }
    std::uint64_t PhysicsStepCount() const { return physicsSteps_; }
    /// How far (0..1) the frame lies beyond the last physics step, for drawing between steps.
    float PhysicsBlend() const;

    void Advance(double realSeconds);
    /// Enters the next physics step if the frame still owes one; otherwise leaves the last.
    bool NextPhysicsStep();

private:
    double PhysicsTime() const;

    WallTimePoint start_;
    double time_ = 0;
    double unscaledTime_ = 0;
    double realTime_ = 0;
    float delta_ = 0;
    float unscaledDelta_ = 0;
    float timeScale_ = 1;
    std::uint64_t frame_ = 0;
    std::uint64_t physicsSteps_ = 0;
    double step_ = UsualPhysicsStep;
    /// When the steps took their present length. Counting from there, rounding errors do not add up.
    double stepChangeTime_ = 0;
    std::uint64_t stepChangeCount_ = 0;
    bool inPhysicsStep_ = false;
};

/// Whether a clock reading has reached a deadline, forgiving the rounding of summed frame lengths.
constexpr bool HasReached(double now, double deadline) {
    return now >= deadline - 1e-6;
}

} // namespace zephyrant
