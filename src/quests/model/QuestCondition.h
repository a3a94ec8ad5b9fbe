#pragma once

#include "platform/base/Subscription.h"

#include <string>

namespace zephyrant {

class IQuestTrigger;
class QuestViewModel;

enum class QuestConditionType { Goto, Collection, Meeting, Elimination };

/// One step of a quest. It is met by executing the quest's `CompleteCondition`.
class QuestCondition {
public:
    explicit QuestCondition(QuestConditionType type) : Type(type) {}
    virtual ~QuestCondition() = default;

    const QuestConditionType Type;
    /// The term of the line that goes with it, or empty.
    std::string Message;
    /// The scene in which it counts; empty for every scene.
    std::string SceneName;
    /// No rule reads it: the quest's `Progress` tells which conditions are met.
    bool Achieved = false;

    /// What is left to do, for developers' eyes.
    virtual std::string ToString() const = 0;

    /// Arms it as the quest's current condition, in place of any earlier arming.
    virtual void BindCondition(QuestViewModel&) {}
    void UnbindCondition() { arming_.Dispose(); }
    /// Disarms it and forgets its counts.
    virtual void Clear() { UnbindCondition(); }

    /// Offers it a trigger of its quest; true if that trigger now serves it.
    virtual bool TrySubscribeView(IQuestTrigger&, int /*conditionIndex*/) { return false; }

protected:
    bool CountsInCurrentScene() const;
    void Arm(Subscription subscription) { arming_ = std::move(subscription); }

private:
    Subscription arming_;
};

} // namespace zephyrant
