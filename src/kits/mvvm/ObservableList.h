#pragma once

#include "kits/reactive/Stream.h"
#include "platform/base/Event.h"

#include <algorithm>
#include <span>

namespace zephyrant {

enum class ListAction { Add, Remove, Replace, Clear };

/// What happened to a list. The spans last as long as the notification.
template <class T>
struct ListChange {
    ListAction Action;
    std::size_t Index = 0;
    std::span<const T> Added;
    /// For a clear, everything that the list held.
    std::span<const T> Removed;
};

/// A list that tells its subscribers of each change once it is made. A handler may change the list again, so whoever
/// causes notifications while walking it walks a `Snapshot`.
template <class T>
class ObservableList {
public:
    using Element = T;
    using Change = ListChange<T>;

    ObservableList() = default;
    ObservableList(const ObservableList&) = delete;
    ObservableList& operator=(const ObservableList&) = delete;

    std::size_t Count() const { return elements_.size(); }
    bool IsEmpty() const { return elements_.empty(); }
    /// Throws std::out_of_range beyond the end.
    const T& operator[](std::size_t index) const { return elements_.at(index); }
    bool Contains(const T& element) const { return std::find(begin(), end(), element) != end(); }
    std::vector<T> Snapshot() const { return elements_; }
    auto begin() const { return elements_.begin(); }
    auto end() const { return elements_.end(); }

    void Add(T element) {
        elements_.push_back(element);
        changed_.Raise({ListAction::Add, Count() - 1, {&element, 1}, {}});
    }

    void Set(std::size_t index, T element) {
        const T replaced = std::exchange(elements_.at(index), element);
        changed_.Raise({ListAction::Replace, index, {&element, 1}, {&replaced, 1}});
    }

    /// Removes the first occurrence, if there is one.
    bool Remove(const T& element) {
        const auto found = std::find(begin(), end(), element);
        if (found == end())
            return false;
        RemoveAt(static_cast<std::size_t>(found - begin()));
        return true;
    }

    void RemoveAt(std::size_t index) {
        const T removed = std::move(elements_.at(index));
        elements_.erase(begin() + static_cast<std::ptrdiff_t>(index));
        changed_.Raise({ListAction::Remove, index, {}, {&removed, 1}});
    }

    /// Removes the matching elements from the front, with one notification each.
    template <class Predicate>
    void RemoveIf(Predicate matches) {
        for (std::size_t index = 0; index < Count();) {
            if (matches(elements_[index]))
                RemoveAt(index);
            else
                ++index;
        }
    }

    void Clear() {
        const std::vector<T> removed = std::exchange(elements_, {});
        changed_.Raise({ListAction::Clear, 0, {}, removed});
    }

    Subscription Subscribe(std::function<void(const Change&)> handler) const {
        return changed_.Subscribe(std::move(handler));
    }

    Stream<Change> Changes() const { return Stream<Change>::From(*this); }

private:
    std::vector<T> elements_;
    mutable Event<const Change&> changed_;
};

} // namespace zephyrant
