#pragma once

#include "core/model/ZEFGameViewModel.h"
#include "kits/mvvm/Controller.h"

namespace zephyrant {

/// Fills the root and decides which quests are open. It must be set up after the hero's and the quests' controllers.
class ZEFGameController : public ControllerOf<ZEFGameViewModel> {
public:
    /// Opens the first quest of each group, and each unfinished one that follows a finished one. Closes none.
    static void ResetQuestAvailability(ZEFGameViewModel& game);

protected:
    void Initialize(ViewModel& record) override;
};

} // namespace zephyrant
