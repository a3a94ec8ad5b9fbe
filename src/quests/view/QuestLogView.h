#pragma once

#include "core/view/ZEFGameView.h"

namespace zephyrant {

class Button;
class ListView;
class QuestDescriptionView;

/// Lists the quests that are under way when it opens, and describes the first of them.
class QuestLogView final : public GameRootView {
public:
    /// Switched off while the log is open.
    std::vector<Handle<Button>> ButtonsToDisable;
    Handle<QuestDescriptionView> SelectedQuestDescription;
    Handle<ListView> QuestListView;
    /// Active while no quest is listed.
    Handle<SceneObject> EmptyNotice;

    static void Describe(auto& type) {
        GameRootView::Describe(type);
        type.Field("ButtonsToDisable", &QuestLogView::ButtonsToDisable);
        type.Field("SelectedQuestDescription", &QuestLogView::SelectedQuestDescription);
        type.Field("QuestListView", &QuestLogView::QuestListView);
        type.Field("EmptyNotice", &QuestLogView::EmptyNotice);
    }

    void ResetQuests();
    /// By its translated title, in any letter case.
    void ShowQuestDescription(std::string_view questTitle);

    void OnEnable() override;
    void OnDisable() override;

protected:
    void AfterBind() override { ResetQuests(); }

private:
    void EnableButtons(bool enabled) const;
};

/// On a row of the quest log: a click describes the row's quest.
class QuestItemButton final : public Component {
public:
    void OnStart() override;
};

} // namespace zephyrant
