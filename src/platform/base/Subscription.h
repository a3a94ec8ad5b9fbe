#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace zephyrant {

/// Owns a connection to a source of notifications and ends it when disposed, assigned over or destroyed.
/// It may outlive the source.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> end);
    Subscription(Subscription&& other) noexcept : end_(std::exchange(other.end_, nullptr)) {}
    Subscription& operator=(Subscription&& other) noexcept;
    ~Subscription() { Dispose(); }

    void Dispose();
    /// Gives up ownership: the connection then lasts as long as its source.
    void Detach();
    /// False once disposed or detached.
    explicit operator bool() const { return static_cast<bool>(end_); }

private:
    std::function<void()> end_;
};

/// Subscriptions that end together.
class Subscriptions {
public:
    void operator+=(Subscription subscription) { members_.push_back(std::move(subscription)); }
    void Dispose();
    std::size_t Count() const { return members_.size(); }

private:
    std::vector<Subscription> members_;
};

} // namespace zephyrant
