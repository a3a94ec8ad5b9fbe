#pragma once

#include "kits/mvvm/KernelService.h"
#include "ui/menu/model/MenuViewModels.h"

namespace zephyrant {

/// Answers requests for a main-menu screen, and keeps just the screen of the requested kind active.
class MainMenuService : public KernelService {
public:
    void Setup() override;

private:
    void ChangeMainMenuScreen(const ScreenType& type) const;

    std::shared_ptr<MainMenuRootViewModel> root_;
};

} // namespace zephyrant
