/*
 * Moves and turns an enemy, and copies facts about it into behaviour variables for other nodes to
 * use. The moving nodes drive the view directly. Each query supplies only an `Answer`, which
 * `Query` writes to its `store` variable whenever it performs; the value is not refreshed in
 * between, so it is as old as the last run.
 */
#include "creatures/view/EnemyViewAction.h"
#include "creatures/view/TerrainSensors.h"

namespace zephyrant {
namespace {

class Move : public RepeatableEnemyAction {
public:
    explicit Move(NodeReader& reader)
        : RepeatableEnemyAction(reader), startOrStop_(reader.Read<bool>("StartOrStop")),
          multiplier_(reader.Read<float>("Multiplier", Multiple)) {}

private:
    // Without `Multiplier` the factor is 1.
    void Perform() override { View().Move(startOrStop_.Get(), multiplier_.GetOr(1)); }

    Parameter<bool> startOrStop_;
    Parameter<float> multiplier_;
};

/// Turns once, and never reports itself finished.
class Flip : public EnemyViewAction {
public:
    using EnemyViewAction::EnemyViewAction;

private:
    void Begin() override { View().Flip(); }
};

class FlipToTarget : public RepeatableEnemyAction {
public:
    explicit FlipToTarget(NodeReader& reader)
        : RepeatableEnemyAction(reader), target_(reader.Read<ObjectValue>("Target")),
          targetPosition_(reader.Read<Vec2>("TargetPosition", WorldOffset)) {}

private:
    void Perform() override {
        const ObjectValue target = target_.Get();
        // A target that was asked for but is gone leaves the facing alone; `TargetPosition` is
        // used only when no `Target` was given at all.
        if (!target && !target_.IsNone())
            return;
        const float targetX = target ? target->Position().x : targetPosition_.Get().x;
        // The product is negative when the target lies behind: at x 8, seen from 5 while facing
        // left (-1), it is 3 * -1 = -3, and the enemy turns. Level with the target it is 0, which
        // avoids turning to and fro.
        if ((targetX - View().Object().Position().x) * View().Facing() < 0)
            View().Flip();
    }

    Parameter<ObjectValue> target_;
    Parameter<Vec2> targetPosition_;
};

/// Writes something about the enemy into the variable `store`.
template <class T>
class Query : public RepeatableEnemyAction {
public:
    explicit Query(NodeReader& reader) : RepeatableEnemyAction(reader), store_(reader.Require<T>("store")) {}

private:
    virtual T Answer() const = 0;
    void Perform() override { store_.Set(Answer()); }

    Parameter<T> store_;
};

struct GetHasHoleForwards : Query<bool> {
    using Query::Query;
    // A hole is the absence of platforms at the sensor, hence the negation.
    bool Answer() const override { return !View().PlatformSensor().HasPlatforms(); }
};

struct GetHasWallForwards : Query<bool> {
    using Query::Query;
    bool Answer() const override { return View().WallSensor().HasWalls(); }
};

struct GetIsFacingRight : Query<bool> {
    using Query::Query;
    bool Answer() const override { return Enemy().IsFacingRight(); }
};

struct GetMovingSpeed : Query<float> {
    using Query::Query;
    float Answer() const override { return Enemy().Stats().MovingSpeed(); }
};

struct GetPosition : Query<Vec2> {
    using Query::Query;
    Vec2 Answer() const override { return View().Object().Position(); }
};

struct GetHealthShare : Query<float> {
    using Query::Query;
    float Answer() const override {
        // Both are cast before dividing, as 30 / 120 in integers would give 0 instead of 0.25. The
        // lower bound of 1 avoids dividing by a maximum of 0.
        return static_cast<float>(Enemy().Health()) / static_cast<float>(std::max(Enemy().Stats().MaxHealth(), 1));
    }
};

struct GetIsReeling : Query<bool> {
    using Query::Query;
    bool Answer() const override { return View().IsReeling(); }
};

ZEPHYRANT_BEHAVIOUR_NODE(Move);
ZEPHYRANT_BEHAVIOUR_NODE(Flip);
ZEPHYRANT_BEHAVIOUR_NODE(FlipToTarget);
ZEPHYRANT_BEHAVIOUR_NODE(GetHasHoleForwards);
ZEPHYRANT_BEHAVIOUR_NODE(GetHasWallForwards);
ZEPHYRANT_BEHAVIOUR_NODE(GetIsFacingRight);
ZEPHYRANT_BEHAVIOUR_NODE(GetMovingSpeed);
ZEPHYRANT_BEHAVIOUR_NODE(GetPosition);
ZEPHYRANT_BEHAVIOUR_NODE(GetHealthShare);
ZEPHYRANT_BEHAVIOUR_NODE(GetIsReeling);

} // namespace
} // namespace zephyrant
