/*
 * Counts things by name against required amounts and completes the quest's condition once all are
 * reached. The two derived conditions differ in their source: one listens for picked-up items and
 * also counts the backpack, the other watches the enemy list. Both pass names to CountOne, which
 * does the counting, the notice and the completion. Their handlers keep a reference to the quest,
 * so it must outlive the arming.
 */
#include "quests/model/CountingConditions.h"

#include "core/model/GameEvents.h"
#include "core/model/ScriptLocalization.h"
#include "core/model/ZEFGameViewModel.h"
#include "creatures/model/MyCharacterViewModel.h"
#include "kits/mvvm/EventBus.h"
#include "platform/base/Application.h"
#include "platform/base/Strings.h"
#include "quests/model/QuestViewModel.h"

namespace zephyrant {

void CountingCondition::Require(std::string_view name, int amount) {
    // Only the requirement changes; what has been counted so far stays.
    if (Amount* earlier = Find(name))
        earlier->Required = amount;
    else
        amounts_.push_back({std::string(name), amount});
}

bool CountingCondition::Asks(std::string_view name) const {
    return std::ranges::any_of(amounts_, [&](const Amount& amount) { return EqualsIgnoreCase(amount.Name, name); });
}

std::string CountingCondition::ToString() const {
    std::string text;
    // Amounts already reached are left out, so the text is empty once all are. An open one reads
    // like "Find Rope: 1/3".
    for (const Amount& amount : amounts_)
        if (!amount.IsReached())
            text += fmt::format("{}{} {}: {}/{}", text.empty() ? "" : "\n", wording_.StatusVerb, amount.Name,
                                amount.Count, amount.Required);
    return text;
}

void CountingCondition::Clear() {
    QuestCondition::Clear();
    // Names and requirements stay, so the condition can be armed again and start from zero.
    for (Amount& amount : amounts_)
        amount.Count = 0;
}

CountingCondition::Amount* CountingCondition::Find(std::string_view name) {
    for (Amount& amount : amounts_)
        if (EqualsIgnoreCase(amount.Name, name))
            return &amount;
    return nullptr;
}

void CountingCondition::CountOne(QuestViewModel& quest, const std::string& name) {
    Amount* amount = Find(name);
    // Surplus things are dropped here, so a count stops at its requirement and a further item
    // after the last one does not complete the condition again.
    if (!amount || amount->IsReached())
        return;
    ++amount->Count;
    MyCharacterViewModel::Instance().ShowNotification.Execute(
        fmt::format("{}/{} {} {}", amount->Count, amount->Required, ScriptLocalization::Get(wording_.NameGroup + name),
                    ScriptLocalization::Get(wording_.NoticeTerm)));
    if (std::ranges::all_of(amounts_, &Amount::IsReached))
        quest.CompleteCondition.Execute();
}

void CollectionCondition::BindCondition(QuestViewModel& quest) {
    // Armed before the backpack is counted: if that meets the condition, the quest disarms it again.
    Arm(Service<EventBus>().Subscribe<ItemPickupedEvent>([this, &quest](const ItemPickupedEvent& event) {
        if (CountsInCurrentScene())
            CountOne(quest, event.Name);
    }));
    // An earlier arming may have counted some of the carried items already.
    std::unordered_map<const Amount*, int> carried;
    // Only items beyond the current count are new. If 2 ropes were counted earlier and 3 are
    // carried, the first two bring carried to 1 and 2, which is not above 2; the third makes it 3
    // and is counted.
    for (const ItemPtr& item : MyCharacterViewModel::Instance().Backpack.Snapshot())
        if (const Amount* amount = item ? Find(item->Name()) : nullptr; amount && ++carried[amount] > amount->Count)
            CountOne(quest, item->Name());
}

void EliminationCondition::BindCondition(QuestViewModel& quest) {
    Arm(ZEFGameViewModel::Instance().Enemies.Subscribe([this, &quest](const ListChange<CreaturePtr>& change) {
        // Only removals matter, and an enemy that is still alive when it leaves the list is no
        // kill. Its state must therefore change before it is removed.
        if (change.Action != ListAction::Remove || !CountsInCurrentScene())
            return;
        for (const CreaturePtr& enemy : change.Removed)
            if (enemy->CreatureState() != CreatureState::Alive)
                CountOne(quest, enemy->Name());
    }));
}

} // namespace zephyrant
