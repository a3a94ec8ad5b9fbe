/*
 * General actions and one condition for graphs: waiting, storing variables, playing animations,
 * calling operations, spawning and comparing. Constructors read the parameters once, at loading,
 * but values are fetched when a node runs, so variables count as they stand then. Apart from Wait,
 * the actions do their work in OnEnter and finish there. Results reach other nodes through `store`
 * parameters bound to variables.
 */
#include "kits/behaviour/StateMachine.h"
#include "kits/pooling/Spawner.h"
#include "platform/animation/Animator.h"
#include "platform/scene/SceneAction.h"

namespace zephyrant {
namespace {

class Wait : public BehaviourAction {
public:
    explicit Wait(NodeReader& reader) : seconds_(reader.Require<float>("Seconds", TimeSpan)) {}

    // Fetched once per visit: "1..2" may draw 1.4, which at time 10 gives an end of 11.4. Fetching
    // it in OnUpdate would draw a new length each frame.
    void OnEnter() override { end_ = GameClock().Time() + seconds_.Get(); }
    void OnUpdate() override {
        if (HasReached(GameClock().Time(), end_))
            Finish();
    }

private:
    Parameter<float> seconds_;
    double end_ = 0;
};

/// Stores `Value`, or what `Combine` makes of the stored value and it.
template <class T, class Combine = void>
class Store : public BehaviourAction {
public:
    explicit Store(NodeReader& reader) : store_(reader.Require<T>("store")), value_(reader.Require<T>("Value")) {}

    void OnEnter() override {
        if constexpr (std::is_void_v<Combine>)
            store_.Set(value_.Get());
        else
            store_.Set(Combine()(store_.Get(), value_.Get()));
        Finish();
    }

private:
    Parameter<T> store_;
    Parameter<T> value_;
};

using SetBool = Store<bool>;
using SetInt = Store<int>;
using SetFloat = Store<float>;
using AddInt = Store<int, std::plus<>>;

/// Plays a state on the first animator at or below `Target`.
class PlayAnimation : public BehaviourAction {
public:
    explicit PlayAnimation(NodeReader& reader)
        : target_(reader.Read<ObjectValue>("Target", "$Self")), state_(reader.Require<std::string>("State")) {}

    void OnEnter() override {
        // Done before the lookup, so the action stays finished even if finding the animator
        // throws.
        Finish();
        auto* animator = target_.Get()->GetComponentInChildren<Animator>();
        (animator ? *animator : target_.Get()->RequireComponent<Animator>()).Play(state_.Get());
    }

private:
    Parameter<ObjectValue> target_;
    Parameter<std::string> state_;
};

class Call : public BehaviourAction {
public:
    explicit Call(NodeReader& reader)
        : target_(reader.Read<ObjectValue>("Target", "$Self")), operation_(reader.Require<std::string>("Operation")),
          value_(reader.Read<std::string>("Value")) {}

    void OnEnter() override {
        // A target that is gone skips the call, yet the action still finishes, so transitions
        // waiting for it are not held up.
        if (SceneObject* target = target_.Get().Get()) {
            // A Value that is left out passes no value at all, whereas an empty one passes an
            // empty text.
            const auto value = value_.IsNone() ? std::nullopt : std::optional(value_.Get());
            SceneAction({.Call = operation_.Get(), .Value = value}, {.Owner = target}).Run();
        }
        Finish();
    }

private:
    Parameter<ObjectValue> target_;
    Parameter<std::string> operation_;
    Parameter<std::string> value_;
};

class Spawn : public BehaviourAction {
public:
    explicit Spawn(NodeReader& reader)
        : template_(reader.Require<std::string>("Template")), at_(reader.Read<ObjectValue>("At", "$Self")),
          offset_(reader.Read<Vec2>("Offset", WorldOffset)), lifetime_(reader.Read<float>("Lifetime", TimeSpan)),
          store_(reader.Read<ObjectValue>("store")) {
        Template::Parse(template_.Get()); // refuses an unknown name now, not in the middle of a fight
    }

    void OnEnter() override {
        Finish();
        // With nothing to spawn at, no copy is made and `store` keeps what it held.
        const ObjectValue at = at_.Get();
        if (!at)
            return;
        // Flips the offset with the object's facing: at a horizontal scale of -1, an offset of 2,1
        // becomes -2,1.
        const Vec2 mirror{Sign(at->Scale().x), 1};
        auto& spawner = Service<Spawner>();
        SceneObject& copy =
            spawner.SpawnInPool(Template::Parse(template_.Get()), at->Position() + offset_.Get() * mirror);
        // None would read as a lifetime of 0, so it must be told apart: such a copy gets no timed
        // despawn here.
        if (!lifetime_.IsNone())
            spawner.DespawnAfter(copy, lifetime_.Get());
        // Without a `store` parameter this only sets the node's own value, which nothing reads.
        store_.Set(copy);
    }

private:
    Parameter<std::string> template_;
    Parameter<ObjectValue> at_;
    Parameter<Vec2> offset_;
    Parameter<float> lifetime_;
    Parameter<ObjectValue> store_;
};

// Bounds that are left out do not restrict. With AtLeast 5 and Below 10, a value of 5 passes and
// 10 does not.
class Compare : public BehaviourCondition {
public:
    explicit Compare(NodeReader& reader)
        : value_(reader.Require<float>("Value")), below_(reader.Read<float>("Below")),
          atLeast_(reader.Read<float>("AtLeast")), equals_(reader.Read<float>("Equals")) {}

    bool Test() override {
        // Fetched once, so that a range yields one number for all three tests.
        const float value = value_.Get();
        // The other two bounds fall back to the value itself, which equals itself. Below cannot,
        // as no value is less than itself.
        return (below_.IsNone() || value < below_.Get()) && value >= atLeast_.GetOr(value) &&
               value == equals_.GetOr(value);
    }

private:
    Parameter<float> value_;
    Parameter<float> below_;
    Parameter<float> atLeast_;
    Parameter<float> equals_;
};

ZEPHYRANT_BEHAVIOUR_NODE(Wait);
ZEPHYRANT_BEHAVIOUR_NODE(SetBool);
ZEPHYRANT_BEHAVIOUR_NODE(SetInt);
ZEPHYRANT_BEHAVIOUR_NODE(SetFloat);
ZEPHYRANT_BEHAVIOUR_NODE(AddInt);
ZEPHYRANT_BEHAVIOUR_NODE(PlayAnimation);
ZEPHYRANT_BEHAVIOUR_NODE(Call);
ZEPHYRANT_BEHAVIOUR_NODE(Spawn);
ZEPHYRANT_BEHAVIOUR_NODE(Compare);

} // namespace
} // namespace zephyrant
