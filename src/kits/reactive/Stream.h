#pragma once

#include "platform/base/Subscription.h"

#include <type_traits>

namespace zephyrant {

/// A way to subscribe to something, which can be narrowed and transformed first. Nothing happens until `Subscribe`,
/// and the stream must not outlive its source, though the subscription may.
template <class... Values>
class Stream {
public:
    using Handler = std::function<void(const Values&...)>;

    explicit Stream(std::function<Subscription(Handler)> connect) : connect_(std::move(connect)) {}

    /// The notifications of anything that has a `Subscribe`.
    template <class Source>
    static Stream From(Source& source) {
        return Stream([&source](Handler handler) { return source.Subscribe(std::move(handler)); });
    }

    Subscription Subscribe(Handler handler) const { return connect_(std::move(handler)); }

    template <class Predicate>
    Stream Where(Predicate passes) const {
        return Stream([connect = connect_, passes](Handler handler) {
            return connect([passes, handler = std::move(handler)](const Values&... values) {
                if (passes(values...))
                    handler(values...);
            });
        });
    }

    template <class Projection>
    auto Select(Projection project) const {
        using Projected = Stream<std::decay_t<std::invoke_result_t<Projection, const Values&...>>>;
        return Projected([connect = connect_, project](typename Projected::Handler handler) {
            return connect(
                [project, handler = std::move(handler)](const Values&... values) { handler(project(values...)); });
        });
    }

private:
    std::function<Subscription(Handler)> connect_;
};

} // namespace zephyrant
