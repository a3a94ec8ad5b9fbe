/*
 * Turns the attributes of graph elements into typed parameters and creates nodes by name. NodeType
 * objects link themselves into a list during static initialisation; Create looks the element's
 * name up there and runs the factory with a NodeReader. The node's constructor reads its
 * parameters through that reader, which notes each name asked for, so that Finish can afterwards
 * refuse the attributes left over.
 */
#include "kits/behaviour/BehaviourNode.h"

#include "kits/behaviour/StateMachine.h"

namespace zephyrant {
namespace {

// A float parameter also accepts an int variable, which Parameter::Get converts on each read. The
// reverse is refused.
template <class T>
bool CanRead(const Variable& variable) {
    return std::holds_alternative<T>(variable.Value) ||
           (std::same_as<T, float> && std::holds_alternative<int>(variable.Value));
}

/// Refuses a number of the value that lies outside the range.
template <class T>
void RequireNumbersWithin(const T& value, const NumberRange& range, std::string_view text) {
    if constexpr (NumericField<T>)
        RequireWithin(value, range, text);
}

/// A variable, as it starts: "$Speed, which is 1e+06".
void RequireNumbersWithin(const Variable& variable, const NumberRange& range) {
    // Only the value held while the graph loads is checked; later writes to the variable are not.
    // The odd quotes in the texts read right between a pair of quotes.
    std::visit(
        [&]<class Held>(const Held& held) {
            if constexpr (std::same_as<Held, int> || std::same_as<Held, float>)
                RequireWithin(held, range, fmt::format("${}\", which is \"{}", variable.Name, held));
            else if constexpr (std::same_as<Held, Vec2>)
                RequireWithin(held, range, fmt::format("${}\", which is \"{},{}", variable.Name, held.x, held.y));
        },
        variable.Value);
}

} // namespace

template <class T>
Parameter<T> NodeReader::Read(std::string_view name, const NumberRange& range, std::string_view fallback) {
    // Noted before the lookup, so that a parameter counts as known whether or not it is given.
    read_.emplace_back(name);
    const DataAttribute* attribute = element_.FindAttribute(name);
    const std::string_view text = attribute ? std::string_view(attribute->Value) : fallback;
    Parameter<T> parameter;
    if (!attribute && fallback.empty())
        return parameter;

    // "$Speed" binds to the variable Speed itself, not to a copy, so the node sees later changes.
    if (text.starts_with('$')) {
        parameter.variable_ = machine_.FindVariable(text.substr(1));
        if (!parameter.variable_ || !CanRead<T>(*parameter.variable_))
            element_.Fail(fmt::format("{}: there is no variable {} of the type it needs", name, text));
        element_.Where.Blame(name, [&] { RequireNumbersWithin(*parameter.variable_, range); });
        return parameter;
    }
    parameter.hasValue_ = true;
    element_.Where.Blame(name, [&] {
        // Only floats can be ranges. In "0.5..2" the dots are at 3, so the value is "0.5" and the
        // upper end "2". Without dots, substr(0, npos) takes the whole text.
        const std::size_t dots = std::same_as<T, float> ? text.find("..") : std::string_view::npos;
        if (dots != std::string_view::npos)
            parameter.upTo_ = ParseValue<float>(text.substr(dots + 2));
        parameter.value_ = std::get<T>(machine_.ParseLike(T{}, text.substr(0, dots)));
        RequireNumbersWithin(parameter.value_, range, text);
        if (parameter.upTo_)
            RequireNumbersWithin(*parameter.upTo_, range, text);
    });
    return parameter;
}

// The template's body is visible only here, so other files can link just these types. A new
// alternative in VariableValue needs its own line.
template Parameter<bool> NodeReader::Read(std::string_view, const NumberRange&, std::string_view);
template Parameter<int> NodeReader::Read(std::string_view, const NumberRange&, std::string_view);
template Parameter<float> NodeReader::Read(std::string_view, const NumberRange&, std::string_view);
template Parameter<std::string> NodeReader::Read(std::string_view, const NumberRange&, std::string_view);
template Parameter<Vec2> NodeReader::Read(std::string_view, const NumberRange&, std::string_view);
template Parameter<ObjectValue> NodeReader::Read(std::string_view, const NumberRange&, std::string_view);

void NodeReader::Finish() const {
    for (const DataAttribute& attribute : element_.Attributes)
        if (std::ranges::count(read_, attribute.Name) == 0)
            attribute.Where.Fail(fmt::format("{} has no parameter {}", element_.Name, attribute.Name));
}

// Puts itself at the head of the list and keeps the old head as its successor. `first` is
// constant-initialised, so this works whichever file's nodes register first.
NodeType::NodeType(std::string_view name, Factory create)
    : name_(name), create_(create), next_(std::exchange(first, this)) {}

std::unique_ptr<BehaviourNode> NodeType::Create(const DataNode& element, StateMachine& machine) {
    for (const NodeType* type = first; type; type = type->next_) {
        if (type->name_ != element.Name)
            continue;
        NodeReader reader(element, machine);
        auto node = element.Where.Blame(element.Name, [&] { return type->create_(reader); });
        // Has to follow the factory: until the constructor has run, its parameters would all look
        // unknown.
        reader.Finish();
        return node;
    }
    element.Fail(fmt::format("there is no action or condition {}", element.Name));
}

} // namespace zephyrant
