#pragma once

#include "quests/model/QuestCondition.h"

namespace zephyrant {

/// A condition that is met at a trigger in a scene.
class TriggerCondition : public QuestCondition {
public:
    using QuestCondition::QuestCondition;

    /// The name of the trigger that serves it; empty for any trigger of the quest.
    std::string Target;

protected:
    bool Accepts(const IQuestTrigger& trigger) const;
};

class GotoCondition : public TriggerCondition {
public:
    GotoCondition() : TriggerCondition(QuestConditionType::Goto) {}

    /// Being there is not enough: the hero must press "Use".
    bool NeedUse = false;

    std::string ToString() const override { return "Go to " + Target; }
    bool TrySubscribeView(IQuestTrigger& trigger, int conditionIndex) override;
};

/// Talking takes two uses: one opens the speech bubble, and one more while it is open meets the condition.
class MeetingCondition : public TriggerCondition {
public:
    MeetingCondition() : TriggerCondition(QuestConditionType::Meeting) {}

    /// The bubble's template, below "Prefabs/".
    std::string ArrivalMessage;

    std::string ToString() const override { return "Talk to " + Target; }
    bool TrySubscribeView(IQuestTrigger& trigger, int conditionIndex) override;
};

} // namespace zephyrant
