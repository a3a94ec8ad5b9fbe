/*
 * Fills the quest log with the quests under way and points the description view at one of them.
 * The list is built on binding and rebuilt on enabling. A click on a row finds the log in the
 * world and passes it the row's label, which is matched against the translated titles.
 */
#include "quests/view/QuestLogView.h"

#include "core/model/ScriptLocalization.h"
#include "kits/widgets/ListView.h"
#include "platform/scene/TypeBuilder.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "quests/view/QuestDescriptionView.h"

namespace zephyrant {

ZEPHYRANT_COMPONENT(QuestLogView);
ZEPHYRANT_COMPONENT(QuestItemButton);

void QuestLogView::ResetQuests() {
    QuestListView->Clear();
    QuestPtr first;
    for (const QuestPtr& quest : Model().Quests) {
        if (!quest->Active())
            continue;
        QuestListView->AddItem(ScriptLocalization::Get(quest->Title()));
        if (!first)
            first = quest;
    }
    // `first` is the first active quest in the model's order; if there is none, the description
    // view is given null and the notice appears.
    SelectedQuestDescription->SetViewModel(first);
    if (EmptyNotice)
        EmptyNotice->SetActive(!first);
}

void QuestLogView::ShowQuestDescription(std::string_view questTitle) {
    // A row knows only its label, so the titles are translated again to compare them. Without a
    // match the present selection stays.
    for (const QuestPtr& quest : Model().Quests) {
        if (EqualsIgnoreCase(ScriptLocalization::Get(quest->Title()), questTitle))
            SelectedQuestDescription->SetViewModel(quest);
    }
}

void QuestLogView::OnEnable() {
    View::OnEnable();
    // If no model is bound yet, filling the list is left to `AfterBind`.
    if (IsBound())
        ResetQuests();
    EnableButtons(false);
}

void QuestLogView::OnDisable() {
    View::OnDisable();
    EnableButtons(true);
}

void QuestLogView::EnableButtons(bool enabled) const {
    for (const Handle<Button>& button : ButtonsToDisable) {
        if (button)
            button->SetEnabled(enabled);
    }
}

void QuestItemButton::OnStart() {
    Keep(RequireComponent<Button>().OnClick.Subscribe([this] {
        if (auto* log = Service<World>().FindComponent<QuestLogView>())
            log->ShowQuestDescription(RequireComponent<ItemButton>().LabelText());
    }));
}

} // namespace zephyrant
