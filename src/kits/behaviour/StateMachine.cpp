/*
 * Loads behaviour graphs and runs them one state at a time. Load fetches the parsed file, reads
 * the variables, then builds states whose nodes point into those variables. Once running, OnUpdate
 * enters the first state, and on later frames updates its unfinished actions and asks ChooseNext
 * for a transition that holds. Enter and Leave bracket each visit, and Leave may also be reached
 * from inside an action when the object is disabled. Variables go back to their starting values on
 * each OnEnable.
 */
#include "kits/behaviour/StateMachine.h"

#include "platform/scene/TypeBuilder.h"
#include "platform/scene/World.h"

namespace zephyrant {

ZEPHYRANT_COMPONENT(StateMachine);

namespace {

/// Each file is parsed once, however many machines run it.
struct GraphFiles {
    static constexpr int LongestAncestry = 16;

    StringMap<DataNode> ByName;

    const DataNode& Get(const std::string& name, int depth = 0) {
        // The file is read before its name is stored, so a failed load leaves no entry behind and
        // a later call tries again.
        if (!ByName.contains(name))
            ByName.emplace(name, Read(name, depth));
        return ByName.at(name);
    }

    /// A graph that extends another starts as a copy of it; a state or variable replaces its namesake there.
    DataNode Read(const std::string& name, int depth) {
        DataNode graph = DataNode::Load("graphs/" + name + ".xml");
        if (!graph.Has("extends"))
            return graph;
        // Graphs that extend each other are not stored yet while they are being read, so only the
        // depth ends the recursion. A graph with 16 ancestors still loads.
        if (depth == LongestAncestry)
            graph.Fail("the graph extends itself");
        // A copy, since the parent stays in the cache for other graphs.
        std::vector<DataNode> merged = Get(graph.Get("extends"), depth + 1).Children;
        // Only inherited elements can be replaced. Two namesakes within the extending graph both
        // stay, and for variables ReadVariables then refuses the second.
        const auto inherited = std::ssize(merged);
        for (DataNode& element : graph.Children) {
            // Worked out anew each time, because emplace_back may move the elements.
            const auto end = merged.begin() + inherited;
            const auto namesake = std::find_if(merged.begin(), end, [&](const DataNode& other) {
                return other.Name == element.Name && other.Get("name", "") == element.Get("name", "");
            });
            (namesake == end ? merged.emplace_back() : *namesake) = std::move(element);
        }
        graph.Children = std::move(merged);
        return graph;
    }
};

// The zero also fixes the variable's type, since ParseLike and SetVariable go by the alternative
// it holds.
std::optional<VariableValue> ZeroOfType(std::string_view name) {
    const std::pair<std::string_view, VariableValue> types[] = {{"Bool", false},     {"Int", 0},
                                                                {"Float", 0.0f},     {"String", std::string()},
                                                                {"Vector", Vec2(0)}, {"Object", ObjectValue()}};
    for (const auto& [typeName, zero] : types)
        if (typeName == name)
            return zero;
    return std::nullopt;
}

} // namespace

void StateMachine::Start() {
    isPaused_ = false;
    // Not cleared on disabling, so a machine that was started once runs again by itself when it is
    // next enabled.
    wasStarted_ = true;
}

Variable* StateMachine::FindVariable(std::string_view name) {
    const auto found = std::ranges::find(variables_, name, &Variable::Name);
    return found == variables_.end() ? nullptr : &*found;
}

void StateMachine::SetVariable(std::string_view name, VariableValue value) {
    Variable* variable = FindVariable(name);
    // The types must match exactly: an int is refused for a Float. Letting it in would break the
    // std::get calls of parameters bound to the variable.
    if (!variable || variable->Value.index() != value.index())
        throw std::invalid_argument(fmt::format("the graph {} has no variable {} of that type", Graph, name));
    variable->Value = std::move(value);
}

void StateMachine::OnEnable() {
    // A loaded graph has at least one state, so an empty list means that nothing is loaded yet.
    if (states_.empty())
        Load();
    // Copies into the existing elements, because the nodes' parameters hold pointers to them.
    std::ranges::copy(startingValues_, variables_.begin());
}

void StateMachine::Validate() const {
    // What is read here is what the machine runs, so loading it is no change that a caller could see.
    const_cast<StateMachine*>(this)->Load();
}

void StateMachine::OnDisable() {
    Leave();
}

void StateMachine::OnUpdate() {
    if (states_.empty() || isPaused_ || !(StartsByItself || wasStarted_) || GameClock().Delta() == 0)
        return;
    // Entering takes up this frame; the actions get their first OnUpdate on the next.
    if (!current_) {
        Enter(states_.front());
        return;
    }
    // By index: an action may despawn the object, which leaves the state and empties the list.
    bool actionsFinished = true;
    for (std::size_t i = 0; i < running_.size(); ++i) {
        BehaviourAction& action = *running_[i];
        if (!action.isFinished_)
            action.OnUpdate();
        actionsFinished = actionsFinished && action.isFinished_;
    }
    if (State* next = current_ ? ChooseNext(actionsFinished) : nullptr) {
        Leave();
        // An OnExit may have switched the machine off, and a state entered then would run on a
        // disabled object.
        if (IsActiveAndEnabled())
            Enter(*next);
    }
}

void StateMachine::Enter(State& state) {
    current_ = &state;
    enteredAt_ = GameClock().Time();
    // Comes before the actions, which may refer to $Player.
    FindPlayer();
    for (const auto& action : state.Actions) {
        if (!action->IsEnabled())
            continue;
        // Listed before OnEnter, so that if OnEnter ends the state, Leave still calls this
        // action's OnExit.
        running_.push_back(action.get());
        action->isFinished_ = false;
        action->OnEnter();
        // An action that disables itself counts as finished, or it would hold up transitions that
        // wait for the actions.
        action->isFinished_ = action->isFinished_ || !action->IsEnabled();
        // The action just entered has caused a Leave; the remaining ones must not start.
        if (!current_)
            return;
    }
    // Armed after the actions, so delays and chances see the variables those have just set.
    for (auto* transitions : {&anyState_, &state.Transitions})
        for (Transition& transition : *transitions)
            transition.Arm();
}

void StateMachine::Leave() {
    // The state and the list are cleared before any OnExit runs, so a nested Leave finds nothing
    // to do and no action exits twice.
    current_ = nullptr;
    for (BehaviourAction* action : std::exchange(running_, {}))
        action->OnExit();
}

StateMachine::State* StateMachine::ChooseNext(bool actionsFinished) {
    // Subtracted as doubles, and only then narrowed, to keep short times exact late in a long
    // game.
    const auto seconds = static_cast<float>(GameClock().Time() - enteredAt_);
    for (Transition& transition : anyState_)
        if (&states_[transition.Target()] != current_ && transition.Holds(seconds, actionsFinished))
            return &states_[transition.Target()];
    for (Transition& transition : current_->Transitions)
        if (transition.Holds(seconds, actionsFinished))
            return &states_[transition.Target()];
    return nullptr;
}

void StateMachine::FindPlayer() {
    // The variable exists, as ReadVariables puts it in first and refuses a second of that name. An
    // empty one is looked up again on each entry to a state.
    auto& player = std::get<ObjectValue>(FindVariable("Player")->Value);
    if (!player)
        player = Service<World>().FindWithTag("Player");
}

void StateMachine::Load() {
    const DataNode& graph = Service<GraphFiles>().Get(Graph);
    graph.RequireName("Graph");
    // Variables come first, since the nodes take pointers to them and the vector must not grow
    // afterwards. The snapshot comes last, to include the machine's own entries.
    ReadVariables(graph);
    ReadStates(graph);
    startingValues_ = variables_;
}

void StateMachine::ReadVariables(const DataNode& graph) {
    variables_ = {{"Self", ObjectValue(Object())}, {"Player", ObjectValue()}};
    for (const DataNode& element : graph.Children) {
        if (element.Name == "State" || element.Name == "AnyState")
            continue;
        auto value = ZeroOfType(element.Name);
        if (!value)
            element.Fail(element.Name + " is neither a state nor a type of variable");
        element.AllowOnly({"name", "value"});
        if (FindVariable(element.Get("name")))
            element.Fail("there is a variable " + element.Get("name") + " already");
        if (element.Has("value"))
            value = element.Where.Blame("value", [&] { return ParseLike(*value, element.Get("value")); });
        variables_.push_back({element.Get("name"), *value});
    }
    for (const std::string_view entry : Variables) {
        const std::size_t equals = entry.find('=');
        Variable* variable = FindVariable(Trim(entry.substr(0, equals)));
        // "Speed=3" splits at the first equals sign, so a value may contain more of them. An entry
        // without one is refused here.
        if (!variable || equals == std::string_view::npos)
            throw std::invalid_argument(fmt::format("\"{}\" sets no variable of the graph {}", entry, Graph));
        variable->Value = ParseLike(variable->Value, Trim(entry.substr(equals + 1)));
    }
}

void StateMachine::ReadStates(const DataNode& graph) {
    // Gathered ahead, so that a Goto can name a state further down. Names and states follow the
    // same order, so an index into one fits the other.
    std::vector<std::string> names;
    for (const DataNode& element : graph.Children)
        if (element.Name == "State")
            names.push_back(element.Get("name"));
    if (names.empty())
        graph.Fail("a graph needs a state");

    std::vector<State> states;
    anyState_.clear();
    for (const DataNode& element : graph.Children) {
        if (element.Name == "AnyState")
            for (const DataNode& child : element.Children)
                anyState_.emplace_back(child, names, *this);
        if (element.Name != "State")
            continue;
        element.AllowOnly({"name"});
        State& state = states.emplace_back();
        state.Name = element.Get("name");
        for (const DataNode& child : element.Children) {
            if (child.Name == "Goto")
                state.Transitions.emplace_back(child, names, *this);
            else
                state.Actions.push_back(CreateNode<BehaviourAction>(child, *this));
        }
    }
    states_ = std::move(states);
}

// Only the type of `example` matters, not its value. Objects are found by path from the machine's
// own object.
VariableValue StateMachine::ParseLike(const VariableValue& example, std::string_view text) {
    const auto parse = [&]<class T>(const T&) -> VariableValue {
        if constexpr (std::same_as<T, ObjectValue>) {
            SceneObject* object = Object().Find(text);
            if (!object)
                ThrowMalformed(text, "the path of an object");
            return ObjectValue(object);
        } else {
            return ParseValue<T>(text);
        }
    };
    return std::visit(parse, example);
}

} // namespace zephyrant
