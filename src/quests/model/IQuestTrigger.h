#pragma once

#include "platform/base/Event.h"

#include <string>

namespace zephyrant {

class QuestViewModel;

/// A character or a place that can serve go-to and talk-to conditions, as they see it.
class IQuestTrigger {
public:
    /// On every physics step that the hero spends inside; true if "Use" was pressed since the step before.
    Event<bool> HeroStayed;
    /// The hero used the trigger's usable object.
    Event<> HeroUsed;
    Event<> HeroLeft;

    /// What a condition's `Target` is compared with.
    virtual const std::string& TriggerName() const = 0;
    virtual QuestViewModel& Quest() const = 0;

    virtual void ShowQuestion() = 0;
    virtual void ShowAttention() = 0;
    virtual void ReloadSymbols() = 0;
    virtual void DisableSymbols() = 0;

    virtual bool IsSpeechShown() const = 0;
    /// Opens the bubble, with the template of that key, for the hero who has just used the trigger.
    virtual void ShowSpeech(const std::string& templateKey) = 0;

    /// Keeps a subscription until the condition is met.
    virtual void AddSubscription(Subscription subscription) = 0;

protected:
    ~IQuestTrigger() = default;
};

} // namespace zephyrant
