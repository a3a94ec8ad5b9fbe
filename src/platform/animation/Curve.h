#pragma once

#include <string_view>
#include <vector>

namespace zephyrant {

enum class CurveShape {
    Smooth, ///< Without corners, and never beyond the keys on either side.
    Linear,
    Step,
};

/// A value over time, given by keyframes. Before the first and after the last it keeps their values; with none it is 0.
class Curve {
public:
    struct Key {
        float Time = 0;
        float Value = 0;
    };

    Curve() = default;
    /// Keys in order of time. In a `cyclic` curve the last key runs on smoothly into the first.
    explicit Curve(std::vector<Key> keys, CurveShape shape = CurveShape::Smooth, bool cyclic = false);
    /// "time:value time:value ...", smooth. Throws std::invalid_argument.
    static Curve Parse(std::string_view text);

    float Evaluate(float time) const;
    const std::vector<Key>& Keys() const { return keys_; }

private:
    std::vector<Key> keys_;
    std::vector<float> slopes_;
    CurveShape shape_ = CurveShape::Smooth;
};

} // namespace zephyrant
