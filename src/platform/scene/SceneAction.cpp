/*
 * Turns a request, made of a target, a call and perhaps a value, into a function that an event can
 * run. Bind finds the target and chooses SetActive, Destroy or an operation of one of its
 * components. Values are parsed and types compared while binding, which leaves a run to check that
 * the target still exists. Targets that start with '/' are instead bound anew at each run.
 */
#include "platform/scene/SceneAction.h"

namespace zephyrant {

namespace {

using Runner = std::function<void(const std::any&)>;

[[noreturn]] void ThrowNeedsValue(std::string_view call) {
    throw std::invalid_argument(fmt::format("{} needs a value", call));
}

// The request's own value wins over the event's. Without one the event must carry a bool, which
// the any_cast relies on later.
Runner BindSetActive(Handle<SceneObject> target, const SceneAction::Request& request, std::type_index eventArgument) {
    if (!request.Value && eventArgument != typeid(bool))
        ThrowNeedsValue(request.Call);
    const std::optional<bool> active = request.Value ? std::optional(ParseValue<bool>(*request.Value)) : std::nullopt;
    return [target, active](const std::any& argument) {
        if (target)
            target->SetActive(active ? *active : std::any_cast<bool>(argument));
    };
}

// An operation without a parameter fits any event; one with a parameter needs a value or an event
// of exactly that type. The runner refers to `operation`, which must outlive it.
Runner BindOperation(Handle<Component> target, const OperationInfo& operation, const SceneAction::Request& request,
                     const FieldContext& context, std::type_index eventArgument) {
    std::any value;
    if (request.Value) {
        if (!operation.ParseArgument)
            throw std::invalid_argument(fmt::format("{} takes no value", request.Call));
        value = operation.ParseArgument(*request.Value, context);
    } else if (operation.Parameter != typeid(void) && operation.Parameter != eventArgument) {
        ThrowNeedsValue(request.Call);
    }
    return [target, &operation, value](const std::any& argument) {
        // Invoke gets the address of the complete object, found by dynamic_cast<void*>, which may
        // differ from that of its Component base.
        if (Component* component = target.Get())
            component->Guard(
                [&] { operation.Invoke(dynamic_cast<void*>(component), value.has_value() ? value : argument); });
    };
}

/// Nothing when a copy's target has gone since its original was made.
Runner Bind(const SceneAction::Request& request, const FieldContext& context, std::type_index eventArgument) {
    SceneObject* found = context.Resolve(request.Target);
    if (!found)
        return {};
    SceneObject& target = *found;
    const std::string_view call = request.Call;
    if (call == "SetActive")
        return BindSetActive(target, request, eventArgument);
    if (call == "Destroy") {
        return [doomed = Handle<SceneObject>(target)](const std::any&) {
            if (doomed)
                doomed->Destroy();
        };
    }
    const std::size_t dot = call.find('.');
    // The first component with the operation wins. "Door.Open" tries only components whose type is
    // named Door; for "Open", npos + 1 wraps to 0 and the whole call is looked up.
    for (Component* component : target.GetComponents<Component>()) {
        const TypeInfo* type = ComponentTypes::Find(typeid(*component));
        if (!type || (dot != std::string_view::npos && type->Name != call.substr(0, dot)))
            continue;
        if (const OperationInfo* operation = type->FindOperation(call.substr(dot + 1)))
            return BindOperation(component, *operation, request, context, eventArgument);
    }
    if (context.Copying)
        return {};
    throw std::invalid_argument(fmt::format("{} has no operation \"{}\"", target.Path(), call));
}

} // namespace

SceneAction::Request SceneAction::Request::Read(const DataNode& node) {
    Request request{node.Get("target", "."), node.Get("call")};
    if (node.Has("value"))
        request.Value = node.Get("value");
    return request;
}

SceneAction::Request SceneAction::Request::Parse(std::string_view text) {
    Request request;
    // "door:Lock.Open(2)" gives the value "2", the target "door" and the call "Lock.Open". The
    // value is cut off first, so a colon within it does not count.
    if (const std::size_t open = text.find('('); open != std::string_view::npos) {
        if (!text.ends_with(')'))
            ThrowMalformed(text, "\"target:Call(value)\"");
        request.Value = text.substr(open + 1, text.size() - open - 2);
        text = text.substr(0, open);
    }
    const std::size_t colon = text.rfind(':');
    if (colon != std::string_view::npos)
        request.Target = Trim(text.substr(0, colon));
    request.Call = Trim(text.substr(colon + 1));
    return request;
}

SceneAction::SceneAction(const Request& request, const FieldContext& context, std::type_index eventArgument) {
    if (!request.Target.starts_with('/')) {
        run_ = Bind(request, context, eventArgument);
        return;
    }
    // The path is looked up at each run, so a fault in the request shows only then. The lambda
    // holds copies of the request and the location, and no reference to the context.
    run_ = [request, where = context.Where, eventArgument](const std::any& argument) {
        where.Blame(request.Call, [&] { return Bind(request, {nullptr, where}, eventArgument); })(argument);
    };
}

} // namespace zephyrant
