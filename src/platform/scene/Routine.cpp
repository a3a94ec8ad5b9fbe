/*
 * Drives a coroutine and the routines nested in it: Resume goes down to the innermost one, and an
 * ending or an error comes back up level by level.
 */
#include "platform/scene/Routine.h"

namespace zephyrant {

Routine::~Routine() {
    if (!frame_)
        return;
    // The inner routine may refer to this one's locals, so it goes first.
    frame_.promise().Inner = {};
    frame_.destroy();
}

bool Routine::Resume() {
    while (frame_ && !frame_.done()) {
        promise_type& promise = frame_.promise();
        if (promise.IsAwaitingInner) {
            try {
                if (promise.Inner.Resume())
                    return true;
            } catch (...) {
                promise.Error = std::current_exception();
            }
            // The inner routine has ended or thrown. Resuming the outer one reaches await_resume,
            // which rethrows Error inside its body, where it can be caught.
            promise.Inner = {};
            promise.IsAwaitingInner = false;
        }
        frame_.resume();
        promise.RethrowError();
        // A routine that has just been awaited starts in this same call, without waiting for a
        // frame.
        if (!frame_.done() && !promise.IsAwaitingInner)
            return true;
    }
    return false;
}

Wait Routine::CurrentWait() const {
    const promise_type& promise = frame_.promise();
    return promise.IsAwaitingInner ? promise.Inner.CurrentWait() : promise.Waiting;
}

void Routine::promise_type::RethrowError() {
    if (Error)
        std::rethrow_exception(std::exchange(Error, nullptr));
}

Routine WaitUntil(std::function<bool()> condition) {
    while (!condition())
        co_await NextFrame();
}

} // namespace zephyrant
