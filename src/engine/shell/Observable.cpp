/*
 * Keeps plain pointers to observers in the order of adding, compares them by address and calls
 * them in turn.
 */
#include "engine/shell/Observable.h"

#include "platform/scene/TypeBuilder.h"

namespace zephyrant {

ZEPHYRANT_COMPONENT(Observable);

void Observable::RemoveObserver(const Observer& observer) {
    // Takes out the first match only, so an observer that was added twice stays in the list once.
    if (const auto found = std::ranges::find(observers_, &observer); found != observers_.end())
        observers_.erase(found);
}

bool Observable::HasObserver(const Observer& observer) const {
    return std::ranges::find(observers_, &observer) != observers_.end();
}

void Observable::NotifyObservers(const std::any& object) {
    for (std::size_t index = 0; index < observers_.size(); ++index) // By index: the list may change.
        observers_[index]->OnChanged(object);
}

} // namespace zephyrant
