#pragma once

#include "kits/behaviour/Transition.h"
#include "platform/scene/Component.h"
#include "platform/scene/Validated.h"

namespace zephyrant {

/// Runs a behaviour graph; docs/behaviour.md describes them. Each time it is switched on it starts afresh, with the
/// variables at their starting values, and enters its first state on the next update. Its graph is read as soon as its
/// fields are, so that a faulty one refuses the scene or template that names it.
class StateMachine : public Component, public IValidated {
public:
    /// A file in data/graphs, without the extension.
    std::string Graph;
    /// "Name=value" entries that replace the graph's starting values.
    std::vector<std::string> Variables;
    /// Otherwise it waits for Start.
    bool StartsByItself = true;

    /// Holds the graph where it is, also over a despawn, until Start.
    void Pause() { isPaused_ = true; }
    void Start();

    /// Empty until the first state is entered.
    std::string_view CurrentState() const { return current_ ? std::string_view(current_->Name) : ""; }
    Variable* FindVariable(std::string_view name);
    /// Throws unless the graph has a variable of that name and type.
    void SetVariable(std::string_view name, VariableValue value);

    static void Describe(auto& type) {
        Component::Describe(type);
        type.Field("Graph", &StateMachine::Graph);
        type.Field("Variables", &StateMachine::Variables);
        type.Field("StartsByItself", &StateMachine::StartsByItself);
    }

    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void Validate() const override;

private:
    friend class NodeReader;

    struct State {
        std::string Name;
        std::vector<std::unique_ptr<BehaviourAction>> Actions;
        std::vector<Transition> Transitions;
    };

    void Load();
    void ReadVariables(const DataNode& graph);
    void ReadStates(const DataNode& graph);
    VariableValue ParseLike(const VariableValue& example, std::string_view text);

    void Enter(State& state);
    void Leave();
    State* ChooseNext(bool actionsFinished);
    void FindPlayer();

    /// Never resized after loading: parameters point into it.
    std::vector<Variable> variables_;
    std::vector<Variable> startingValues_;
    std::vector<State> states_;
    std::vector<Transition> anyState_;

    State* current_ = nullptr;
    std::vector<BehaviourAction*> running_;
    double enteredAt_ = 0;
    bool isPaused_ = false;
    bool wasStarted_ = false;
};

} // namespace zephyrant
