#pragma once

#include "kits/mvvm/View.h"
#include "platform/physics/ContactListener.h"
#include "quests/model/IQuestTrigger.h"
#include "quests/model/QuestViewModel.h"

namespace zephyrant {

/// A person or a place that serves one go-to or talk-to condition of its quest in each visit of its scene. The usable
/// object and the box collider beside it are on only while it waits for the hero.
class QuestTriggerView final : public ViewOf<QuestViewModel>, public IQuestTrigger, public ContactListener {
public:
    /// The bubble; its first text shows the line. A child "Background" is shown with it.
    Handle<SceneObject> Speech;
    /// The marks: Attention for a quest's first condition, Question for the later ones.
    Handle<SceneObject> Question, Attention;
    /// When its condition is met, and on all later progress of the quest.
    SceneEvent OnCompleted;
    /// What a condition's `Target` names.
    std::string Name;
    /// The bubble closes when the hero is more units away than this.
    int MaxDistance = 5;

    static void Describe(auto& type) {
        View::Describe(type);
        type.Field("Speech", &QuestTriggerView::Speech);
        type.Field("Question", &QuestTriggerView::Question);
        type.Field("Attention", &QuestTriggerView::Attention);
        type.Field("OnCompleted", &QuestTriggerView::OnCompleted);
        type.Field("Name", &QuestTriggerView::Name);
        type.Field("MaxDistance", &QuestTriggerView::MaxDistance).Within(NotNegative);
    }

    /// It serves its quest's current condition.
    bool IsWaiting() const { return servedCondition_ && *servedCondition_ == Quest().Progress(); }

    const std::string& TriggerName() const override { return Name; }
    QuestViewModel& Quest() const override { return *quest_; }
    void ShowQuestion() override;
    void ShowAttention() override;
    void ReloadSymbols() override;
    void DisableSymbols() override;
    bool IsSpeechShown() const override { return Speech && Speech->IsActive(); }
    void ShowSpeech(const std::string& templateKey) override;
    void SetSpeechEnabled(bool enabled);
    void AddSubscription(Subscription subscription) override { conditionSubscriptions_ += std::move(subscription); }

    void OnCreate() override;
    void OnEnable() override;
    void OnPhysicsStep() override;
    void OnUpdate() override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

protected:
    void Bind() override;
    void AfterBind() override { SubscribeToCurrentCondition(); }

private:
    void ProgressChanged();
    void IsAvailableChanged(bool isAvailable);
    void SubscribeToCurrentCondition();
    void SetUsable(bool usable);
    std::string SpeechLine() const;
    bool IsUsePressUnseen() const;

    QuestViewModel* quest_ = nullptr;
    Handle<SceneObject> background_;
    /// Who last used the trigger, and who the bubble is open for.
    Handle<SceneObject> user_, listener_;
    std::optional<int> servedCondition_;
    bool isMet_ = false;
    Subscriptions conditionSubscriptions_;

    std::uint64_t lastStepFrame_ = 0;
    /// A press in a frame without a physics step waits here for the next step.
    bool isUsePending_ = false;
    bool isUsePressedInStep_ = false;
};

} // namespace zephyrant
