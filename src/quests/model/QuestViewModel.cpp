#include "quests/model/QuestViewModel.h"

#include "kits/mvvm/SerializerStream.h"
#include "platform/base/ScopeExit.h"
#include "quests/model/QuestController.h"

namespace zephyrant {

QuestViewModel::QuestViewModel()
    : Active([this] { return Progress() > 0 && Progress() < ConditionCount(); }),
      Finished([this] { return Progress() >= ConditionCount(); }) {
    Keep(Conditions.Subscribe([this](const auto&) { ResetComputed(); }));
    Keep(IsAvailable.Subscribe([this](bool) {
        // Until the saved progress is in, the rule would arm the first condition, which might be met on the spot.
        if (!isReading_)
            QuestController::ProgressHandler(*this);
    }));
    Keep(Progress.Subscribe([this](int) { QuestController::ProgressHandler(*this); }));
    // Last, so that the progress rule still finds `Finished` false when the last condition has just been met.
    ResetComputed();
}

QuestCondition* QuestViewModel::CurrentCondition() const {
    return Progress() >= 0 && Progress() < ConditionCount() ? Conditions[Progress()].get() : nullptr;
}

void QuestViewModel::ResetComputed() {
    for (ComputedProperty<bool>* property : {&Active, &Finished}) {
        property->ForgetInputs();
        property->DependOn(Progress);
        property->Recompute();
    }
}

void QuestViewModel::Validate(const SerializerStream& stream) const {
    for (const std::string_view key : {"IsAvailable", "Progress"}) {
        if (!stream.Has(key))
            SerializerStream::Refuse(key, "is missing");
    }
    stream.Read<bool>("IsAvailable");
    if (const int progress = stream.Read<int>("Progress"); progress < 0 || progress > ConditionCount())
        SerializerStream::Refuse("Progress", "is out of range");
    stream.RefuseUnknownMembers();
}

void QuestViewModel::Write(SerializerStream& stream) const {
    stream.Write("IsAvailable", IsAvailable());
    stream.Write("Progress", std::min(Progress(), ConditionCount()));
}

void QuestViewModel::Read(const SerializerStream& stream) {
    Validate(stream);
    {
        isReading_ = true;
        const ScopeExit done([this] { isReading_ = false; });
        IsAvailable = stream.Read<bool>("IsAvailable");
    }
    Progress = stream.Read<int>("Progress");
}

} // namespace zephyrant
