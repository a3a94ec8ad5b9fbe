#pragma once

#include "platform/base/Application.h"
#include "platform/base/ValueText.h"
#include "platform/scene/SceneObject.h"

#include <variant>

namespace zephyrant {

using ObjectValue = Handle<SceneObject>;
using VariableValue = std::variant<bool, int, float, std::string, Vec2, ObjectValue>;

/// A named value that the nodes of one state machine share. Its type never changes.
struct Variable {
    std::string Name;
    VariableValue Value;
};

/// A node's parameter: a variable, a value of its own, or None, which reads as T's zero.
template <class T>
class Parameter {
public:
    bool IsNone() const { return !variable_ && !hasValue_; }
    /// Empty unless it refers to a variable.
    std::string_view VariableName() const { return variable_ ? std::string_view(variable_->Name) : ""; }

    T Get() const {
        if constexpr (std::same_as<T, float>) {
            if (const int* whole = variable_ ? std::get_if<int>(&variable_->Value) : nullptr)
                return static_cast<float>(*whole);
            if (upTo_)
                return GameRandom().Range(value_, *upTo_);
        }
        return variable_ ? std::get<T>(variable_->Value) : value_;
    }

    T GetOr(T fallback) const { return IsNone() ? fallback : Get(); }

    /// Writes the variable, for every node that shares it, or else the node's own value.
    void Set(T value) {
        (variable_ ? std::get<T>(variable_->Value) : value_) = std::move(value);
        upTo_.reset();
    }

private:
    friend class NodeReader;

    Variable* variable_ = nullptr;
    T value_{};
    std::optional<float> upTo_; ///< makes a float a range
    bool hasValue_ = false;
};

} // namespace zephyrant
