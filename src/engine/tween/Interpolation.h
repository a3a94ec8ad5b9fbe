#pragma once

#include "engine/tween/Interpolable.h"

#include <map>
#include <typeindex>

namespace zephyrant {

/// A tween that feeds values of T to a setter.
template <class T>
class Interpolation final : public Interpolable {
public:
    using Setter = std::function<void(T)>;

    const T& StartValue() const { return start_; }
    const T& EndValue() const { return end_; }

    Interpolable& Reverse() override {
        std::swap(start_, end_);
        return *this;
    }

    void Reset(T start, T end, float duration, Setter setter) {
        Interpolable::Reset(duration);
        start_ = start;
        end_ = end;
        setter_ = std::move(setter);
    }

private:
    void Interpolate(float fraction) override {
        const Settings& options = Options();
        if constexpr (Easable<T>)
            if (const Setter setter = setter_) // A copy, since the setter may end the tween and ask for a new one.
                setter(Easing::Ease(options.EaseType, start_, end_, fraction,
                                    options.CustomEase ? &*options.CustomEase : nullptr, options.RotationMode));
    }

    T start_{};
    T end_{};
    Setter setter_;
};

/// Keeps finished tweens for reuse, in a pool for each type of value.
class InterpolationManager {
public:
    static constexpr int InitialCapacity = 5;

    /// The tween given back last, still to be reset.
    template <class T>
    std::shared_ptr<Interpolation<T>> Pop() {
        const auto [entry, isNew] = pools_.try_emplace(typeid(Interpolation<T>));
        InterpolationPool& pool = entry->second;
        for (int wanted = isNew ? InitialCapacity : pool.Availables.empty(); wanted > 0; --wanted)
            pool.Availables.push_back(pool.All.emplace_back(std::make_shared<Interpolation<T>>()));
        auto tween = std::static_pointer_cast<Interpolation<T>>(std::move(pool.Availables.back()));
        pool.Availables.pop_back();
        return tween;
    }

    /// A tween of a type that has no pool is dropped.
    void Push(Interpolable& tween) {
        const auto entry = pools_.find(typeid(tween));
        if (entry == pools_.end())
            return;
        auto& availables = entry->second.Availables;
        if (const auto shared = tween.shared_from_this(); std::ranges::count(availables, shared) == 0)
            availables.push_back(shared);
    }

    void Clear() {
        for (auto& entry : pools_)
            entry.second = {};
    }

private:
    struct InterpolationPool {
        std::vector<std::shared_ptr<Interpolable>> Availables;
        std::vector<std::shared_ptr<Interpolable>> All;
    };

    std::map<std::type_index, InterpolationPool> pools_;
};

} // namespace zephyrant
