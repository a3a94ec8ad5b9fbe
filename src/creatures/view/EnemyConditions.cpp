/*
 * Answers yes-or-no questions about where a target stands relative to an enemy. Entry finds the
 * enemy's view and the collider to aim at, so it has to come before the first test. Each test then
 * works out a point and hands it to the `Holds` of the concrete condition. The distance conditions
 * pass their outcome through `Expects`, which is where `Result` can turn it round.
 */
#include "creatures/view/EnemyView.h"
#include "kits/behaviour/BehaviourNode.h"
#include "platform/base/TypeName.h"
#include "platform/physics/Collider.h"
#include "platform/scene/World.h"

namespace zephyrant {
namespace {

/// Tests the enemy `first` against a target: `second`, by default the hero. It holds when the outcome is `Result`;
/// with no target the outcome is false.
class EnemyCondition : public BehaviourCondition {
public:
    explicit EnemyCondition(NodeReader& reader)
        : first_(reader.Read<ObjectValue>("first", "$Self")), second_(reader.Read<ObjectValue>("second")),
          secondPosition_(reader.Read<Vec2>("secondPosition", WorldOffset)),
          result_(reader.Read<bool>("Result", "true")) {}

    void OnEnter() override {
        const ObjectValue first = first_.Get();
        if (!first) {
            // Test needs the view, which cannot be found without `first`, so the condition is
            // switched off.
            Disable();
            Log::Warning("GameObject paramter {} in condition {} is null. Condition disabled!", first_.VariableName(),
                         TypeName(typeid(*this)));
            return;
        }
        // A given `second` is looked up again on every entry, as its variable may have changed.
        // The search by tag runs only while no collider is held, so later entries reuse the one
        // they have.
        if (const ObjectValue second = second_.Get())
            targetCollider_ = second->GetComponent<Collider>();
        else if (const SceneObject* hero = targetCollider_ ? nullptr : Service<World>().FindWithTag("Player"))
            targetCollider_ = hero->GetComponent<Collider>();
        view_ = first->GetComponent<EnemyView>();
    }

    bool Test() override {
        const auto point = TargetPoint();
        // With no target and `Result` false this holds, since false is what was expected.
        return point ? Holds(*view_, *point) : Expects(false);
    }

protected:
    virtual bool Holds(EnemyView& view, Vec2 point) const = 0;
    bool Expects(bool outcome) const { return outcome == result_.Get(); }

private:
    std::optional<Vec2> TargetPoint() const {
        // Read at each test, so a moving target is followed. `secondPosition` counts only when
        // there is no collider, neither from `second` nor from the hero.
        if (targetCollider_)
            return targetCollider_->Bounds().Center();
        if (!secondPosition_.IsNone())
            return secondPosition_.Get();
        const ObjectValue second = second_.Get();
        // The object's own position stands in for a `second` without a collider.
        return second ? std::optional(second->Position()) : std::nullopt;
    }

    Parameter<ObjectValue> first_;
    Parameter<ObjectValue> second_;
    Parameter<Vec2> secondPosition_;
    Parameter<bool> result_;
    Handle<EnemyView> view_;
    Handle<Collider> targetCollider_;
};

struct IsInMeleeAttackDistance : EnemyCondition {
    using EnemyCondition::EnemyCondition;
    bool Holds(EnemyView& view, Vec2 point) const override { return Expects(view.IsInMeleeDistance(point)); }
};

struct IsInRangeAttackDistance : EnemyCondition {
    using EnemyCondition::EnemyCondition;
    bool Holds(EnemyView& view, Vec2 point) const override { return Expects(view.IsInRangeDistance(point)); }
};

struct IsInSightDistance : EnemyCondition {
    using EnemyCondition::EnemyCondition;
    bool Holds(EnemyView& view, Vec2 point) const override { return Expects(view.IsInSightDistance(point)); }
};

struct IsInAttackDistance : EnemyCondition {
    using EnemyCondition::EnemyCondition;
    bool Holds(EnemyView& view, Vec2 point) const override {
        // An enemy with both attacks is judged by its range distance alone; for one with neither
        // the outcome is false.
        if (view.Enemy().HasRangeAttack())
            return Expects(view.IsInRangeDistance(point));
        return Expects(view.Enemy().HasMeleeAttack() && view.IsInMeleeDistance(point));
    }
};

/// Given a target, it does not look at `Result`.
struct IsTargetOnOtherSide : EnemyCondition {
    using EnemyCondition::EnemyCondition;
    bool Holds(EnemyView& view, Vec2 point) const override { return view.IsTargetOnOtherSide(point); }
};

/// The target is inside a box of the half-widths `Distance` around the enemy.
class IsWithin : public EnemyCondition {
public:
    explicit IsWithin(NodeReader& reader)
        : EnemyCondition(reader), distance_(reader.Require<Vec2>("Distance", WorldLength)) {}

private:
    bool Holds(EnemyView& view, Vec2 point) const override {
        // The half-widths are doubled to a full size: (3, 1) around an enemy centred at (10, 5)
        // covers x from 7 to 13 and y from 4 to 6.
        return Expects(Rect::FromCenter(view.Centre(), distance_.Get() * 2.0f).Contains(point));
    }

    Parameter<Vec2> distance_;
};

ZEPHYRANT_BEHAVIOUR_NODE(IsInMeleeAttackDistance);
ZEPHYRANT_BEHAVIOUR_NODE(IsInRangeAttackDistance);
ZEPHYRANT_BEHAVIOUR_NODE(IsInSightDistance);
ZEPHYRANT_BEHAVIOUR_NODE(IsInAttackDistance);
ZEPHYRANT_BEHAVIOUR_NODE(IsTargetOnOtherSide);
ZEPHYRANT_BEHAVIOUR_NODE(IsWithin);

} // namespace
} // namespace zephyrant
