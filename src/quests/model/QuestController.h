#pragma once

#include "kits/mvvm/Controller.h"
#include "quests/model/QuestViewModel.h"

namespace zephyrant {

/// Moves quests through their conditions and pays their rewards. The rules nest: arming a condition may meet it.
class QuestController : public ControllerOf<QuestViewModel> {
public:
    /// Reads the catalogue. Throws DataError.
    void Setup() override;

    /// A new quest, registered in the container under that identifier.
    QuestPtr CreateQuest(const std::string& identifier);

    /// Keeps exactly the current condition armed, and finishes the quest after the last.
    static void ProgressHandler(QuestViewModel& quest);
    /// Closes a quest and forgets all its progress.
    static void ResetQuest(QuestViewModel& quest);

protected:
    void Initialize(ViewModel& record) override;
};

} // namespace zephyrant
