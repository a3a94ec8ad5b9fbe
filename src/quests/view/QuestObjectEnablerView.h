#pragma once

#include "kits/mvvm/View.h"
#include "quests/model/QuestViewModel.h"

namespace zephyrant {

/// Shows its object only once its quest is finished, or only until then.
class QuestObjectEnablerView final : public ViewOf<QuestViewModel> {
public:
    /// Whether the object is active when the quest is finished.
    bool EnableOrDisable = true;

    static void Describe(auto& type) {
        View::Describe(type);
        type.Field("EnableOrDisable", &QuestObjectEnablerView::EnableOrDisable);
    }

protected:
    void Bind() override;
    void AfterBind() override;
};

} // namespace zephyrant
