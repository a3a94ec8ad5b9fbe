#pragma once

#include "kits/mvvm/CommandSignal.h"
#include "kits/mvvm/ComputedProperty.h"
#include "kits/mvvm/ObservableList.h"
#include "quests/model/QuestCondition.h"

namespace zephyrant {

struct CompleteConditionCommand : CommandBase {};
struct AbandonCommand : CommandBase {};
struct FinishCommand : CommandBase {};

/// A list of conditions to be met one after another. Its identifier is "Quest", its group's code and its position.
class QuestViewModel : public ViewModel {
public:
    QuestViewModel();

    /// Under way: some conditions are met, but not all.
    ComputedProperty<bool> Active;
    ComputedProperty<bool> Finished;
    /// The name of its group, whose quests open one after another.
    ObservableProperty<std::string> Code;
    ObservableProperty<int> Order;
    // Localization terms.
    ObservableProperty<std::string> Title;
    ObservableProperty<std::string> Objective;
    ObservableProperty<std::string> Description;
    ObservableProperty<std::string> CompletedMessage;

    ObservableProperty<std::string> GiverName;
    ObservableProperty<std::string> GiverImage;
    ObservableProperty<std::string> SpeechAudio;
    /// An item's catalogue name, or empty.
    ObservableProperty<std::string> RewardItem;
    ObservableProperty<int> RewardXP;
    /// Open to the player; false again once it is finished.
    ObservableProperty<bool> IsAvailable;
    /// The number of conditions met, and so the index of the current one.
    ObservableProperty<int> Progress;
    /// No rule reads it.
    ObservableProperty<bool> ShowAfterFinished;

    ObservableList<std::shared_ptr<QuestCondition>> Conditions;

    CommandSignal<CompleteConditionCommand> CompleteCondition{*this};
    /// Has no rule.
    CommandSignal<AbandonCommand> Abandon{*this};
    /// Pays the rewards; executed by the progress rule alone.
    CommandSignal<FinishCommand> Finish{*this};

    static void Describe(auto& type) {
        type.Transient("Active", &QuestViewModel::Active);
        type.Transient("Finished", &QuestViewModel::Finished);
        type.Transient("Code", &QuestViewModel::Code);
        type.Transient("Order", &QuestViewModel::Order);
        type.Transient("Title", &QuestViewModel::Title);
        type.Transient("Objective", &QuestViewModel::Objective);
        type.Transient("Description", &QuestViewModel::Description);
        type.Transient("CompletedMessage", &QuestViewModel::CompletedMessage);
        type.Transient("GiverName", &QuestViewModel::GiverName);
        type.Transient("GiverImage", &QuestViewModel::GiverImage);
        type.Transient("SpeechAudio", &QuestViewModel::SpeechAudio);
        type.Transient("RewardItem", &QuestViewModel::RewardItem);
        type.Transient("RewardXP", &QuestViewModel::RewardXP);
        type.Field("IsAvailable", &QuestViewModel::IsAvailable);
        type.Field("Progress", &QuestViewModel::Progress);
        type.Transient("ShowAfterFinished", &QuestViewModel::ShowAfterFinished);
        type.Transient("Conditions", &QuestViewModel::Conditions);
        type.Command("CompleteCondition", &QuestViewModel::CompleteCondition);
        type.Command("Abandon", &QuestViewModel::Abandon);
        type.Command("Finish", &QuestViewModel::Finish);
    }

    int ConditionCount() const { return static_cast<int>(Conditions.Count()); }
    /// Null once all are met.
    QuestCondition* CurrentCondition() const;

    /// Computes `Active` and `Finished`, from now on after the present subscribers of `Progress` have been told.
    void ResetComputed();

    /// Throws SerializationError if `Read` would.
    void Validate(const SerializerStream& stream) const;
    void Write(SerializerStream& stream) const override;
    void Read(const SerializerStream& stream) override;

private:
    bool isReading_ = false;
};

using QuestPtr = std::shared_ptr<QuestViewModel>;

} // namespace zephyrant
