#pragma once

#include "creatures/view/EnemyView.h"
#include "kits/behaviour/BehaviourNode.h"

namespace zephyrant {

/// The base of the graph actions that work on an enemy: `EnemyObject`, by default the graph's own. An action that
/// finds no enemy there switches itself off with a warning.
class EnemyViewAction : public BehaviourAction {
public:
    explicit EnemyViewAction(NodeReader& reader) : enemyObject_(reader.Read<ObjectValue>("EnemyObject", "$Self")) {}

    void OnEnter() final;

protected:
    /// The entry step, once the enemy is found.
    virtual void Begin() = 0;

    EnemyView& View() const { return *view_; }
    EnemyViewModel& Enemy() const { return view_->Enemy(); }

private:
    Parameter<ObjectValue> enemyObject_;
    Handle<EnemyView> view_;
};

/// Does its work at entry and finishes.
class EnemyCommand : public EnemyViewAction {
public:
    using EnemyViewAction::EnemyViewAction;

protected:
    virtual void Perform() = 0;

private:
    void Begin() final {
        Perform();
        Finish();
    }
};

/// Does its work at entry and, with `everyFrame`, on every frame of its state.
class RepeatableEnemyAction : public EnemyViewAction {
public:
    explicit RepeatableEnemyAction(NodeReader& reader)
        : EnemyViewAction(reader), everyFrame_(reader.Flag("everyFrame")) {}

    void OnUpdate() final { Perform(); }

protected:
    virtual void Perform() = 0;

private:
    void Begin() final {
        Perform();
        if (!everyFrame_)
            Finish();
    }

    bool everyFrame_;
};

/// The middle of an object's collider, or its position when it has none.
Vec2 MiddleOf(const SceneObject& object);

} // namespace zephyrant
