#include "platform/scene/Routine.h"

namespace zephyrant {

Routine::~Routine() {
    if (!frame_)
        return;
    // The inner routine may refer to this one's locals, so it goes first.
    frame_.promise().Inner = {};
    frame_.destroy();
}

bool Routine::AdvanceInner(bool (Routine::*advance)()) {
    promise_type& promise = frame_.promise();
    if (!promise.IsAwaitingInner)
        return false;
    try {
        if ((promise.Inner.*advance)())
            return true;
    } catch (...) {
        promise.Error = std::current_exception();
    }
    promise.Inner = {};
    promise.IsAwaitingInner = false;
    return false;
}

bool Routine::Resume() {
    while (frame_ && !frame_.done()) {
        if (AdvanceInner(&Routine::Resume))
            return true;
        frame_.resume();
        frame_.promise().RethrowError();
        if (!frame_.done() && !frame_.promise().IsAwaitingInner)
            return true;
    }
    return false;
}

bool Routine::Step() {
    if (!frame_ || frame_.done())
        return false;
    if (!AdvanceInner(&Routine::Step)) {
        frame_.resume();
        frame_.promise().RethrowError();
    }
    return !frame_.done();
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
