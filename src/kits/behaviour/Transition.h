#pragma once

#include "kits/behaviour/BehaviourNode.h"

namespace zephyrant {

/// A `Goto` of a graph: a way out of a state, and what must hold for it to be taken.
class Transition {
public:
    Transition(const DataNode& element, std::span<const std::string> stateNames, StateMachine& machine);

    std::size_t Target() const { return target_; }
    /// Starts a visit: draws the delay, rolls the chance and enters the conditions.
    void Arm();
    bool Holds(float secondsInState, bool actionsFinished);

private:
    std::size_t target_ = 0;
    Parameter<float> after_;
    Parameter<float> chance_;
    Parameter<bool> if_;
    Parameter<bool> unless_;
    bool waitsForActions_ = false;
    std::vector<std::unique_ptr<BehaviourCondition>> conditions_;

    float delay_ = 0;
    bool isLucky_ = true;
};

/// Makes the node of an element, which must be of the given kind.
template <class Kind>
std::unique_ptr<Kind> CreateNode(const DataNode& element, StateMachine& machine) {
    std::unique_ptr<BehaviourNode> node = NodeType::Create(element, machine);
    if (!dynamic_cast<Kind*>(node.get()))
        element.Fail(element.Name + " is out of place: actions go in a State, conditions in a Goto");
    return std::unique_ptr<Kind>(static_cast<Kind*>(node.release()));
}

} // namespace zephyrant
