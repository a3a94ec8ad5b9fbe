/*
 * Runs started routines from two phases of the application: PhysicsDone resumes those waiting for
 * a physics step, Timers the rest. Each pass asks IsDue and calls Resume, which runs a routine to
 * its next wait and notes when that ends. Ended routines stay in the list, refused by IsDue, until
 * Timers erases them.
 */
#include "platform/scene/RoutineRunner.h"

#include "platform/scene/Component.h"

namespace zephyrant {

RunningRoutine::RunningRoutine(Routine routine, Component& owner, std::string name)
    : routine_(std::move(routine)), owner_(owner), name_(std::move(name)) {}

void RunningRoutine::Stop() {
    InvalidateHandles();
    // A coroutine must not be destroyed while it runs, so one that stops itself keeps its frame
    // until Resume calls Stop again.
    if (!isExecuting_)
        routine_ = {};
}

bool RunningRoutine::IsDue(bool inPhysicsStep) const {
    if (IsDestroyed() || isExecuting_ || inPhysicsStep != (waitingFor_ == Wait::For::PhysicsStep))
        return false;
    const Clock& clock = GameClock();
    const double now = waitingFor_ == Wait::For::RealSeconds ? clock.RealTime() : clock.Time();
    // A wait of 0.5 seconds begun at time 10 has the deadline 10.5; even one of 0 seconds needs a
    // later frame.
    return inPhysicsStep || (clock.Frame() > since_ && HasReached(now, deadline_));
}

void RunningRoutine::Resume() {
    bool goesOn = false;
    isExecuting_ = true;
    owner_.Guard([&] { goesOn = routine_.Resume(); });
    isExecuting_ = false;
    if (!goesOn || IsDestroyed()) {
        Stop();
        return;
    }
    const Clock& clock = GameClock();
    const Wait wait = routine_.CurrentWait();
    waitingFor_ = wait.Kind;
    deadline_ = (wait.Kind == Wait::For::RealSeconds ? clock.RealTime() : clock.Time()) + wait.Duration;
    since_ = clock.Frame();
}

RoutineRunner::RoutineRunner() {
    Application& application = Application::Current();
    phases_ += application.On(Phase::PhysicsDone).Subscribe([this] { ResumeDue(true); });
    phases_ += application.On(Phase::Timers).Subscribe([this] {
        std::erase_if(routines_, [](const auto& routine) { return routine->IsDestroyed(); });
        ResumeDue(false);
    });
}

Handle<RunningRoutine> RoutineRunner::Start(Routine routine, Component& owner, std::string name,
                                            std::vector<Handle<RunningRoutine>>& ownersList) {
    // The unique_ptr keeps this reference valid when the first run starts other routines and the
    // vector grows.
    RunningRoutine& running =
        *routines_.emplace_back(std::make_unique<RunningRoutine>(std::move(routine), owner, std::move(name)));
    std::erase_if(ownersList, [](const auto& handle) { return !handle; });
    ownersList.emplace_back(running);
    running.Resume();
    return running;
}

void RoutineRunner::ResumeDue(bool inPhysicsStep) {
    // With an index and a count taken beforehand, a routine may start others: the vector can grow,
    // and the new ones are not visited in this pass.
    for (std::size_t i = 0, count = routines_.size(); i < count; ++i)
        if (routines_[i]->IsDue(inPhysicsStep))
            routines_[i]->Resume();
}

} // namespace zephyrant
