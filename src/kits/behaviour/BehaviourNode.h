#pragma once

#include "kits/behaviour/Variables.h"
#include "platform/base/DataNode.h"

namespace zephyrant {

class StateMachine;

// Ranges of the parameters of graphs, beside those of DataLimits.h.
/// A factor on a speed or a strength: none to a hundredfold.
inline constexpr NumberRange Multiple{0, 100};
/// The seconds of a flight, from which its speed is worked out.
inline constexpr NumberRange FlightTime{0.1, 60};
/// The seconds between repeats: a step of the physics at least.
inline constexpr NumberRange Period{0.02, LongestDuration};

/// Hands a node its parameters, from its element in a graph. Bad ones are refused by file and line.
class NodeReader {
public:
    NodeReader(const DataNode& element, StateMachine& machine) : element_(element), machine_(machine) {}

    /// `fallback` is written as in a graph ("$Self", "1"); without one, a parameter that is left out is None.
    template <class T>
    Parameter<T> Read(std::string_view name, std::string_view fallback = {}) {
        return Read<T>(name, AnyNumber, fallback);
    }
    /// The same for numbers, each of which must lie in the range, as given or as the variable starts.
    template <class T>
    Parameter<T> Read(std::string_view name, const NumberRange& range, std::string_view fallback = {});
    /// The same, for a parameter that may not be left out.
    template <class T>
    Parameter<T> Require(std::string_view name, const NumberRange& range = AnyNumber) {
        element_.RequireAttribute(name);
        return Read<T>(name, range);
    }
    /// A switch such as `everyFrame`, off unless given.
    bool Flag(std::string_view name) { return Read<bool>(name).Get(); }

    StateMachine& Machine() const { return machine_; }
    /// Refuses any attribute that no one has read.
    void Finish() const;

private:
    const DataNode& element_;
    StateMachine& machine_;
    std::vector<std::string> read_;
};

class BehaviourNode {
public:
    virtual ~BehaviourNode() = default;

    /// Runs when the node's state is entered.
    virtual void OnEnter() {}
    bool IsEnabled() const { return isEnabled_; }

protected:
    /// The node takes no part in later visits of its state; a condition that is off is not asked.
    void Disable() { isEnabled_ = false; }

private:
    bool isEnabled_ = true;
};

class BehaviourAction : public BehaviourNode {
public:
    /// Runs on each later frame of the state, until the action finishes.
    virtual void OnUpdate() {}
    virtual void OnExit() {}

protected:
    void Finish() { isFinished_ = true; }

private:
    friend class StateMachine;
    bool isFinished_ = false;
};

class BehaviourCondition : public BehaviourNode {
public:
    virtual bool Test() = 0;
};

/// A kind of node that graphs can name. The kinds form a list that is complete before `main` starts.
class NodeType {
public:
    using Factory = std::unique_ptr<BehaviourNode> (*)(NodeReader&);

    NodeType(std::string_view name, Factory create);
    /// Makes the node that an element describes.
    static std::unique_ptr<BehaviourNode> Create(const DataNode& element, StateMachine& machine);

private:
    static inline const NodeType* first = nullptr;

    std::string_view name_;
    Factory create_;
    const NodeType* next_;
};

/// Lets graphs use `Type`, which is made from a `NodeReader&`, under its own name.
#define ZEPHYRANT_BEHAVIOUR_NODE(Type)                                                                                 \
    static const NodeType Type##NodeType(                                                                              \
        #Type, [](NodeReader& reader) -> std::unique_ptr<BehaviourNode> { return std::make_unique<Type>(reader); })

} // namespace zephyrant
