/*
 * Graph actions that each make one call on an Animator when their state is entered. The shared
 * base reads the target and name, finishes the action and finds the animator; the derived classes
 * supply only Apply, the call itself. The registrations at the end let graphs create them by class
 * name.
 */
#include "kits/behaviour/BehaviourNode.h"
#include "platform/animation/Animator.h"

namespace zephyrant {
namespace {

/// Does one thing, by name, to the first animator at or below `Target`.
class AnimatorAction : public BehaviourAction {
public:
    explicit AnimatorAction(NodeReader& reader, std::string_view nameParameter = "Name")
        : target_(reader.Read<ObjectValue>("Target", "$Self")), name_(reader.Require<std::string>(nameParameter)) {}

    void OnEnter() override {
        // Finishing first marks the action done even if a later line throws, so it gets no
        // OnUpdate.
        Finish();
        auto* animator = target_.Get()->GetComponentInChildren<Animator>();
        Apply(animator ? *animator : target_.Get()->RequireComponent<Animator>(), name_.Get());
    }

private:
    virtual void Apply(Animator& animator, const std::string& name) = 0;

    Parameter<ObjectValue> target_;
    Parameter<std::string> name_;
};

class PlayAnimation : public AnimatorAction {
public:
    explicit PlayAnimation(NodeReader& reader) : AnimatorAction(reader, "State") {}

private:
    void Apply(Animator& animator, const std::string& name) override { animator.Play(name); }
};

class SetAnimatorTrigger : public AnimatorAction {
public:
    using AnimatorAction::AnimatorAction;

private:
    void Apply(Animator& animator, const std::string& name) override { animator.SetTrigger(name); }
};

// `Set` is the Animator member to call, so setters of different types share one class.
template <class T, auto Set>
class SetAnimatorValue : public AnimatorAction {
public:
    // A float given as a range, such as "0.5..1", is drawn anew on each entry.
    explicit SetAnimatorValue(NodeReader& reader) : AnimatorAction(reader), value_(reader.Require<T>("Value")) {}

private:
    void Apply(Animator& animator, const std::string& name) override { (animator.*Set)(name, value_.Get()); }

    Parameter<T> value_;
};

using SetAnimatorBool = SetAnimatorValue<bool, &Animator::SetBool>;
using SetAnimatorFloat = SetAnimatorValue<float, &Animator::SetFloat>;

// The macro pastes the type into an identifier, so template instances need the aliases above.
ZEPHYRANT_BEHAVIOUR_NODE(PlayAnimation);
ZEPHYRANT_BEHAVIOUR_NODE(SetAnimatorTrigger);
ZEPHYRANT_BEHAVIOUR_NODE(SetAnimatorBool);
ZEPHYRANT_BEHAVIOUR_NODE(SetAnimatorFloat);

} // namespace
} // namespace zephyrant
