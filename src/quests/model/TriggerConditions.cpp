/*
 * Connects go-to and talk-to conditions with a trigger in a scene. An accepted condition sets the
 * trigger's marks and subscribes to the trigger's signals; their handlers execute the quest's
 * `CompleteCondition`. The subscriptions are handed to the trigger, which decides when they end.
 */
#include "quests/model/TriggerConditions.h"

#include "platform/base/Strings.h"
#include "quests/model/IQuestTrigger.h"
#include "quests/model/QuestViewModel.h"

namespace zephyrant {

bool TriggerCondition::Accepts(const IQuestTrigger& trigger) const {
    return trigger.Quest().IsAvailable() && (Target.empty() || EqualsIgnoreCase(Target, trigger.TriggerName())) &&
           CountsInCurrentScene();
}

bool GotoCondition::TrySubscribeView(IQuestTrigger& trigger, int conditionIndex) {
    // Refusal comes before any mark or subscription, so a false result leaves the trigger as it
    // was.
    if (!Accepts(trigger))
        return false;
    if (conditionIndex == 0)
        trigger.ShowAttention();
    else
        trigger.ShowQuestion();
    trigger.AddSubscription(trigger.HeroStayed.Subscribe([&trigger, needUse = NeedUse](bool usePressed) {
        if (usePressed || !needUse)
            trigger.Quest().CompleteCondition.Execute();
    }));
    return true;
}

bool MeetingCondition::TrySubscribeView(IQuestTrigger& trigger, int) {
    if (!Accepts(trigger))
        return false;
    trigger.ReloadSymbols();
    trigger.AddSubscription(trigger.HeroUsed.Subscribe([&trigger, speech = "Prefabs/" + ArrivalMessage] {
        if (trigger.IsSpeechShown()) {
            trigger.Quest().CompleteCondition.Execute();
        } else {
            trigger.DisableSymbols();
            trigger.ShowSpeech(speech);
        }
    }));
    // Leaving closes an open bubble and brings the mark back, so the talk starts over with its
    // first use.
    trigger.AddSubscription(trigger.HeroLeft.Subscribe([&trigger] { trigger.ReloadSymbols(); }));
    return true;
}

} // namespace zephyrant
