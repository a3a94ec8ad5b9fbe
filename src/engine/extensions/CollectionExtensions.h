/*
 * Helpers for ranges, vectors and maps. Select and Where copy their results into new vectors,
 * while DistinctBy copies no elements and filters its source during the walk. Shuffle rearranges
 * the list it is given and returns that same list.
 */
#pragma once

#include "platform/base/Application.h"

#include <algorithm>
#include <functional>
#include <ranges>
#include <set>
#include <vector>

namespace zephyrant {

/// The elements of a range whose key has not come before, found as it is walked. Each walk starts afresh.
template <std::ranges::forward_range Range, class Selector>
class DistinctView {
    using Position = std::ranges::iterator_t<const Range>;
    using Key = std::decay_t<std::invoke_result_t<const Selector&, std::iter_reference_t<Position>>>;

public:
    // Holds the keys seen on its own walk, so walks do not disturb each other. It points to the
    // view, which must outlive it. With the keys 1, 1, 2, 1, 3 it stops at the first, third and
    // fifth elements.
    class Iterator {
    public:
        explicit Iterator(const DistinctView& view) : view_(&view), at_(std::ranges::begin(*view.source_)) {
            SkipSeen();
        }

        decltype(auto) operator*() const { return *at_; }
        bool operator==(std::default_sentinel_t) const { return at_ == std::ranges::end(*view_->source_); }
        Iterator& operator++() {
            ++at_;
            SkipSeen();
            return *this;
        }

    private:
        void SkipSeen() {
            // The end is tested first, as there is no element to read there. The insertion both
            // checks and records the key, so it must run just once for each position.
            while (*this != std::default_sentinel && !seen_.insert(std::invoke(view_->selector_, *at_)).second)
                ++at_;
        }

        const DistinctView* view_;
        Position at_;
        // An ordered set, so keys need a less-than comparison.
        std::set<Key> seen_;
    };

    /// The source must outlive the view.
    DistinctView(const Range& source, Selector selector) : source_(&source), selector_(std::move(selector)) {}

    Iterator begin() const { return Iterator(*this); }
    std::default_sentinel_t end() const { return {}; }

private:
    const Range* source_;
    Selector selector_;
};

namespace Extensions {

constexpr bool ToBool(int number) {
    return number != 0;
}

auto Not(auto predicate) {
    return std::not_fn(std::move(predicate));
}

void ForEach(const auto& map, auto action) {
    for (const auto& [key, value] : map)
        action(key, value);
}

auto DistinctBy(const std::ranges::forward_range auto& source, auto selector) {
    return DistinctView(source, std::move(selector));
}

/// A temporary would be gone before the walk.
void DistinctBy(const std::ranges::forward_range auto&& source, auto selector) = delete;

} // namespace Extensions

namespace ArrayExtensions {

bool Contains(const std::ranges::range auto& array, const auto& element) {
    return std::ranges::find(array, element) != std::ranges::end(array);
}

/// The element type's empty value when nothing matches.
template <std::ranges::range Array>
auto First(const Array& array, auto predicate) {
    const auto found = std::ranges::find_if(array, predicate);
    // Returns a copy, so a match that is itself empty looks the same as no match.
    return found != std::ranges::end(array) ? *found : std::ranges::range_value_t<Array>{};
}

void For(std::ranges::range auto&& array, auto action, const std::function<void()>& callback = {}) {
    std::ranges::for_each(array, action);
    // Runs once after the last element, and for an empty array too. Calling an unset std::function
    // would throw.
    if (callback)
        callback();
}

auto Select(const std::ranges::range auto& array, auto selector) {
    // The call inside decltype is never evaluated, so an empty array is fine. Decaying the type
    // makes the vector hold values even if the selector returns references.
    std::vector<std::decay_t<decltype(std::invoke(selector, *std::ranges::begin(array)))>> results;
    std::ranges::transform(array, std::back_inserter(results), selector);
    return results;
}

template <std::ranges::range Array>
auto Where(const Array& array, auto predicate) {
    std::vector<std::ranges::range_value_t<Array>> matches;
    std::ranges::copy_if(array, std::back_inserter(matches), predicate);
    return matches;
}

} // namespace ArrayExtensions

namespace ListExtensions {

using ArrayExtensions::For;

/// Not std::shuffle, whose draws differ between standard libraries.
template <class T>
std::vector<T>& Shuffle(std::vector<T>& list) {
    const int count = static_cast<int>(list.size());
    // Each position swaps with itself or a later one. For three elements the draws are from 0 to
    // 2, from 1 to 2, and 2 alone. The range's upper end has to be exclusive, since there is no
    // element at `count`.
    for (int index = 0; index < count; ++index)
        std::iter_swap(list.begin() + index, list.begin() + GameRandom().Range(index, count));
    return list;
}

bool TrueForAny(const std::ranges::range auto& list, auto predicate) {
    return std::ranges::any_of(list, predicate);
}

} // namespace ListExtensions

} // namespace zephyrant
