/*
 * Drives a quest from condition to condition. Executing `CompleteCondition` raises `Progress`, and
 * the quest's own subscription answers with `ProgressHandler`, which disarms the conditions
 * already met and arms the current one. When none is left it executes `Finish`, which pays the
 * rewards and closes the quest. Only after that does the assignment in `CompleteCondition` return
 * and the next quest of the group get its turn.
 */
#include "quests/model/QuestController.h"

#include "core/model/Catalogue.h"
#include "core/model/ScriptLocalization.h"
#include "core/model/ZEFGameViewModel.h"
#include "creatures/model/MyCharacterViewModel.h"
#include "items/model/AbstractItemController.h"
#include "kits/mvvm/Container.h"
#include "platform/base/Application.h"
#include "platform/base/Saturating.h"
#include "platform/online/Analytics.h"
#include "quests/model/CountingConditions.h"
#include "quests/model/QuestCatalogue.h"

namespace zephyrant {

namespace {

void CompleteCondition(QuestViewModel& quest) {
    const int progress = SaturatingAdd(quest.Progress(), 1);
    // The local copy is needed because this assignment may arm and complete the next condition
    // before it returns. With two conditions, starting from 0, the outer call holds 1 and the
    // inner one 2, so only the inner call executes `NextQuest`.
    quest.Progress = progress;
    // Not `Finished`: if the next condition was met as it was armed, that inner call has opened the next quest already.
    if (progress >= quest.ConditionCount())
        ZEFGameViewModel::Instance().NextQuest.Execute(quest.Code());
}

/// Every item of the names asked for goes, also beyond the amounts.
void HandOverCollectedItems(const QuestViewModel& quest, ObservableList<ItemPtr>& backpack) {
    // Slots are set to null, not removed, so the indexes stay valid during the walk.
    for (const auto& condition : quest.Conditions)
        if (const auto* collection = dynamic_cast<const CollectionCondition*>(condition.get()))
            for (std::size_t slot = 0; slot < backpack.Count(); ++slot)
                if (backpack[slot] && collection->Asks(backpack[slot]->Name()))
                    backpack.Set(slot, nullptr);
}

void Finish(QuestViewModel& quest) {
    auto& hero = MyCharacterViewModel::Instance();
    if (quest.RewardXP() > 0)
        hero.AddExperience.Execute(quest.RewardXP());
    if (!quest.RewardItem().empty())
        if (const ItemPtr reward = AbstractItemController::Instance().CreateItem(quest.RewardItem()))
            hero.PickupItem.Execute(reward);
    HandOverCollectedItems(quest, hero.Backpack);
    Analytics::Instance().CustomEvent("QuestCompleted", {{"Quest", quest.Title()}});
    hero.PlaySound.Execute("Sounds/QuestComplite");
    hero.ShowNotification.Execute(ScriptLocalization::Get("Other/Quest completed"));
    // This runs `ProgressHandler` again through the subscription to `IsAvailable`; its
    // availability test stops it there, so the quest is not finished a second time.
    quest.IsAvailable = false;
}

} // namespace

void QuestController::Setup() {
    ControllerOf::Setup();
    ReadQuests(Catalogue::Load("QuestDescriptors"), *this);
}

QuestPtr QuestController::CreateQuest(const std::string& identifier) {
    QuestPtr quest = Create(identifier);
    Service<Container>().Register(quest, identifier);
    return quest;
}

void QuestController::ProgressHandler(QuestViewModel& quest) {
    // The smaller bound keeps a progress beyond the list, such as 4 with 3 conditions, from
    // indexing past its end.
    for (int i = 0; i < std::min(quest.Progress(), quest.ConditionCount()); ++i)
        quest.Conditions[i]->UnbindCondition();
    // On the last completion `Finished` is still false here, so the finish branch below is
    // reached. If a completed quest is opened again later, it is true and no reward is paid twice.
    if (quest.Finished() || !quest.IsAvailable())
        return;
    if (QuestCondition* current = quest.CurrentCondition())
        current->BindCondition(quest);
    else
        quest.Finish.Execute();
}

void QuestController::ResetQuest(QuestViewModel& quest) {
    // Closed first, or going back to the start would arm the first condition of a quest that is not open.
    quest.IsAvailable = false;
    for (const auto& condition : quest.Conditions)
        condition->Clear();
    quest.Progress = 0;
    quest.ResetComputed();
}

void QuestController::Initialize(ViewModel& record) {
    ControllerOf::Initialize(record);
    // The cast is unchecked: the record must be a `QuestViewModel`.
    auto& quest = static_cast<QuestViewModel&>(record);
    quest.CompleteCondition.SetHandler([&quest](const auto&) { CompleteCondition(quest); });
    quest.Finish.SetHandler([&quest](const auto&) { Finish(quest); });
}

} // namespace zephyrant
