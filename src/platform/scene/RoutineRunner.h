#pragma once

#include "platform/base/Handle.h"
#include "platform/base/Subscription.h"
#include "platform/scene/Routine.h"

#include <memory>
#include <string>

namespace zephyrant {

class Component;

/// A started routine. Handles to it test false once it has ended or been stopped.
class RunningRoutine : public HandleTarget {
public:
    RunningRoutine(Routine routine, Component& owner, std::string name);

    const std::string& Name() const { return name_; }
    /// A routine that stops itself runs on to its next wait.
    void Stop();

private:
    friend class RoutineRunner;

    bool IsDue(bool inPhysicsStep) const;
    void Resume();

    // What IsDue reads, several times a frame, lies beside the handle's id.
    Wait::For waitingFor_ = Wait::For::Frame;
    bool isExecuting_ = false;
    double deadline_ = 0;
    /// The frame in which the wait began.
    std::uint64_t since_ = 0;
    Routine routine_;
    Component& owner_;
    std::string name_;
};

/// Resumes the routines of all components, in the order they were started.
class RoutineRunner {
public:
    RoutineRunner();

    /// Runs the routine up to its first wait. It joins the owner's list before that, so it can be stopped even then.
    Handle<RunningRoutine> Start(Routine routine, Component& owner, std::string name,
                                 std::vector<Handle<RunningRoutine>>& ownersList);

private:
    void ResumeDue(bool inPhysicsStep);

    std::vector<std::unique_ptr<RunningRoutine>> routines_;
    Subscriptions phases_;
};

} // namespace zephyrant
