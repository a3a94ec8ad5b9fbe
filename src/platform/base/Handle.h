#pragma once

#include <concepts>
#include <cstdint>
#include <typeinfo>
#include <utility>
#include <vector>

namespace zephyrant {

/// A slot in the table of live things and the generation that the slot had when it was handed out.
struct HandleId {
    std::uint32_t Slot = 0;
    /// Never repeats within a process, so not even a later application's slot can match. 0 is "nothing".
    std::uint64_t Generation = 0;

    bool IsLive() const { return Generation != 0 && Slot < generations.size() && generations[Slot] == Generation; }
    bool operator==(const HandleId&) const = default;

private:
    friend class HandleTarget;
    static inline std::vector<std::uint64_t> generations;
};

/// The base of whatever a Handle can point to.
class HandleTarget {
public:
    HandleTarget(const HandleTarget&) = delete;
    HandleTarget& operator=(const HandleTarget&) = delete;

    HandleId Id() const { return id_; }
    /// True from the moment of destruction; the memory itself may last until the end of the frame.
    bool IsDestroyed() const { return !id_.IsLive(); }
    /// How many targets are alive; a figure for finding leaks.
    static std::size_t LiveCount();

protected:
    HandleTarget();
    ~HandleTarget() { InvalidateHandles(); }
    void InvalidateHandles();

private:
    HandleId id_;
};

[[noreturn]] void ThrowEmptyHandle(const std::type_info& handleType);

/// A reference that tests false once its target is destroyed. Following an empty one throws.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : target_(target), id_(target ? target->Id() : HandleId{}) {}
    Handle(T& target) : Handle(&target) {}
    template <std::derived_from<T> Derived>
    Handle(const Handle<Derived>& other) : Handle(other.Get()) {}

    T* Get() const { return id_.IsLive() ? target_ : nullptr; }
    explicit operator bool() const { return id_.IsLive(); }
    T* operator->() const { return &**this; }

    T& operator*() const {
        if (!id_.IsLive())
            ThrowEmptyHandle(typeid(Handle));
        return *target_;
    }

    /// All empty handles are equal, whatever they once pointed to.
    bool operator==(const Handle& other) const { return Get() == other.Get(); }
    bool operator==(const T* target) const { return Get() == target; }

private:
    T* target_ = nullptr;
    HandleId id_;
};

} // namespace zephyrant
