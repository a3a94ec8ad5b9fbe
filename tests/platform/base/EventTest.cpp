/*
 * Checks that an event keeps its order and its handler count right when handlers change, raise or
 * destroy it in the middle of a raise.
 */
#include "platform/base/Event.h"

#include <gmock/gmock.h>

namespace zephyrant {
namespace {

using testing::ElementsAre;

TEST(Event, HandlersMaySubscribeUnsubscribeAndRaiseAgain) {
    Event<int> event;
    std::vector<std::string> heard;
    const auto listener = [&](std::string name) {
        return [&heard, name](int value) { heard.push_back(name + std::to_string(value)); };
    };
    Subscription first, second, late;
    first = event.Subscribe([&](int value) {
        first.Dispose();
        second.Dispose();
        late = event.Subscribe(listener("late"));
        event.Raise(value + 1);
    });
    second = event.Subscribe(listener("second"));
    const Subscription third = event.Subscribe(listener("third"));

    // The nested raise of 2 reaches third and late before the outer one goes on to third with 1.
    // Second is gone by then, and late joined too late to hear 1.
    event.Raise(1);

    EXPECT_THAT(heard, ElementsAre("third2", "late2", "third1"));
    EXPECT_EQ(event.SubscriberCount(), 2u);
}

TEST(Event, AHandlerMayDestroyTheEventAndSubscriptionsOutliveIt) {
    const std::size_t handlersBefore = EventBase::LiveHandlerCount();
    auto event = std::make_unique<Event<int>>();
    // The inner raise destroys the event while both raises are still running; neither may go on to
    // the next handler.
    Subscription destroyer = event->Subscribe([&](int depth) { depth == 0 ? event->Raise(1) : event.reset(); });
    Subscription unreached = event->Subscribe([](int) { FAIL(); });

    event->Raise(0);
    destroyer.Dispose();
    unreached.Dispose();

    EXPECT_EQ(EventBase::LiveHandlerCount(), handlersBefore);
}

} // namespace
} // namespace zephyrant
