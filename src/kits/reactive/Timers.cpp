/*
 * Runs delayed, repeating and per-frame callbacks from one application phase. Two queues, for
 * scaled and real time, order their timers by deadline; in each frame the scaled queue runs first,
 * then the real one, then the per-frame subscribers. The subscription handed back cancels the
 * timer.
 */
#include "kits/reactive/Timers.h"

#include "platform/base/Application.h"

#include <map>
#include <optional>

namespace zephyrant {

namespace {

/// The pending timers of one clock, by deadline and then by age.
class TimerQueue : public std::enable_shared_from_this<TimerQueue> {
public:
    Subscription Add(double deadline, std::optional<double> period, std::function<void()> handler) {
        const auto timer = std::make_shared<Entry>(Entry{std::move(handler), period, GameClock().Frame()});
        Enqueue(timer, deadline);
        // Holds only weak pointers, so a subscription may outlive both its timer and the queue.
        return Subscription([queue = weak_from_this(), weakTimer = std::weak_ptr(timer)] {
            const auto live = queue.lock();
            // Looks up the place at the time of cancelling, since a repeating timer gets a new one
            // each round.
            if (const auto cancelled = weakTimer.lock(); live && cancelled)
                live->pending_.erase(cancelled->Place);
        });
    }

    void RunDue(double now) {
        // Collected first, because handlers may add or cancel timers and so change the map during
        // the loop.
        std::vector<std::shared_ptr<Entry>> due;
        for (auto next = pending_.begin(); next != pending_.end() && HasReached(now, next->first.first); ++next)
            if (next->second->StartFrame != GameClock().Frame())
                due.push_back(next->second);
        for (const auto& timer : due) {
            // Nothing left to erase means that a handler earlier in this loop cancelled the timer.
            const bool wasCancelled = pending_.erase(timer->Place) == 0;
            if (wasCancelled)
                continue;
            // Counts from the old deadline, so late frames cause no drift: with period 1, a timer
            // due at 5 that runs at 5.3 is next due at 6. It is queued before its handler runs, so
            // that the handler can cancel it. One that is several periods behind catches up by one
            // run per frame.
            if (timer->Period)
                Enqueue(timer, timer->Place.first + *timer->Period);
            Log::Guard(timer->Handler);
        }
    }

private:
    using Key = std::pair<double, std::uint64_t>;

    struct Entry {
        std::function<void()> Handler;
        std::optional<double> Period;
        std::uint64_t StartFrame;
        Key Place;
    };

    void Enqueue(const std::shared_ptr<Entry>& timer, double deadline) {
        // The serial keeps keys unique and runs timers with equal deadlines in the order they were
        // queued.
        timer->Place = {deadline, nextSerial_++};
        pending_.emplace(timer->Place, timer);
    }

    std::map<Key, std::shared_ptr<Entry>> pending_;
    std::uint64_t nextSerial_ = 0;
};

class TimerService {
public:
    TimerService() : frame_(Application::Current().On(Phase::Timers).Subscribe([this] { Run(); })) {}

    Subscription Add(TimerClock clock, double delay, std::optional<double> period, std::function<void()> handler) {
        // This way round, a delay that is not a number counts as none.
        const double deadline = Now(clock) + (delay > 0 ? delay : 0);
        return (clock == TimerClock::Scaled ? scaled_ : real_)->Add(deadline, period, std::move(handler));
    }

    Event<> FramePassed;

private:
    static double Now(TimerClock clock) {
        return clock == TimerClock::Scaled ? GameClock().Time() : GameClock().RealTime();
    }

    void Run() {
        // A timer that was all but due when the pause began waits for its end like the others.
        if (GameClock().Delta() > 0)
            scaled_->RunDue(Now(TimerClock::Scaled));
        real_->RunDue(Now(TimerClock::Real));
        FramePassed.Raise();
    }

    std::shared_ptr<TimerQueue> scaled_ = std::make_shared<TimerQueue>();
    std::shared_ptr<TimerQueue> real_ = std::make_shared<TimerQueue>();
    Subscription frame_;
};

} // namespace

Subscription Timers::After(double seconds, std::function<void()> handler, TimerClock clock) {
    return Service<TimerService>().Add(clock, seconds, std::nullopt, std::move(handler));
}

Subscription Timers::Every(double period, double firstDelay, std::function<void()> handler, TimerClock clock) {
    // A period of 0, which also replaces a negative one or one that is not a number, leaves the
    // deadline where it is, so the timer runs once per frame.
    return Service<TimerService>().Add(clock, firstDelay, period > 0 ? period : 0, std::move(handler));
}

Stream<> Timers::EveryFrame() {
    return Stream<>([](Stream<>::Handler handler) {
        // The frame of subscribing is remembered, so that the first call comes in a later one.
        return Service<TimerService>().FramePassed.Subscribe([start = GameClock().Frame(), handler] {
            if (GameClock().Frame() != start)
                Log::Guard(handler);
        });
    });
}

} // namespace zephyrant
