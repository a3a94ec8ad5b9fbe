#pragma once

#include "platform/scene/TypeInfo.h"

namespace zephyrant {

/// A call that data asks for: an operation of an object, with its argument. It does nothing once the target is gone.
///
/// `call` is "Operation" (the first component of the target that has it), "Component.Operation", or one of the object's
/// own: "SetActive" and "Destroy". Making an action throws when its target, operation or value is wrong; only a
/// target given from a root ("/_Cameras/...") is looked up at each call instead, since it may be in another scene.
class SceneAction {
public:
    struct Request {
        std::string Target = ".";
        std::string Call;
        std::optional<std::string> Value;

        /// From the attributes `target`, `call` and `value`; others are left to the caller.
        static Request Read(const DataNode& node);
        /// "Call", "Call(value)" or "target:Call(value)".
        static Request Parse(std::string_view text);
    };

    SceneAction() = default;
    /// An operation whose value is left out is passed the event's argument, which must be of type `eventArgument`.
    SceneAction(const Request& request, const FieldContext& context, std::type_index eventArgument = typeid(void));

    void Run(const std::any& eventArgument = {}) const {
        if (run_)
            run_(eventArgument);
    }

private:
    std::function<void(const std::any&)> run_;
};

} // namespace zephyrant
