#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace zephyrant {

/// What a routine is waiting for. Every wait but that for a physics step lasts at least until the next frame.
struct Wait {
    enum class For { Frame, Seconds, RealSeconds, PhysicsStep };

    For Kind = For::Frame;
    double Duration = 0;
};

constexpr Wait NextFrame() {
    return {};
}

constexpr Wait NextPhysicsStep() {
    return {Wait::For::PhysicsStep};
}

/// Game time: stands still while the game is paused.
constexpr Wait WaitSeconds(double seconds) {
    return {Wait::For::Seconds, seconds};
}

constexpr Wait WaitRealSeconds(double seconds) {
    return {Wait::For::RealSeconds, seconds};
}

/// Work that runs over several frames: a coroutine that may `co_await` a Wait or another Routine. It does nothing
/// until it is started (Component::StartRoutine) or awaited. Write it as a named function that takes its arguments by
/// value: references and a lambda's captures would be gone by the time it resumes.
class [[nodiscard]] Routine {
public:
    struct promise_type;

    /// A routine that has ended already.
    Routine() = default;
    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(frame_, other.frame_);
        return *this;
    }
    ~Routine();

    /// Runs up to the next wait; false when it has ended instead. What the routine throws comes out of here.
    bool Resume();
    /// The wait at which the last Resume stopped.
    Wait CurrentWait() const;

private:
    explicit Routine(std::coroutine_handle<promise_type> frame) : frame_(frame) {}

    std::coroutine_handle<promise_type> frame_;
};

struct Routine::promise_type {
    struct InnerAwaiter : std::suspend_always {
        promise_type& Outer;
        void await_resume() const { Outer.RethrowError(); }
    };

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    std::suspend_always final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() { Error = std::current_exception(); }

    std::suspend_always await_transform(Wait wait) {
        Waiting = wait;
        return {};
    }

    InnerAwaiter await_transform(Routine&& inner) {
        Inner = std::move(inner);
        IsAwaitingInner = true;
        return {{}, *this};
    }

    void RethrowError();

    Wait Waiting;
    Routine Inner;
    bool IsAwaitingInner = false;
    std::exception_ptr Error;
};

/// Ends as soon as the condition holds, which is tested at once and then every frame. GCC 12 destroys a lambda written
/// inside a co_await expression twice, so let it capture only references, pointers and plain values.
Routine WaitUntil(std::function<bool()> condition);

} // namespace zephyrant
