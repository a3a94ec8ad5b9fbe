/*
 * Registers the main menu's controllers and its root view model, the latter under the same id by
 * which MainMenuService resolves it.
 */
#include "kits/mvvm/SystemRegistrar.h"
#include "platform/scene/TypeBuilder.h"
#include "ui/menu/model/MenuControllers.h"

namespace zephyrant {

class MainMenuSystemLoader : public SystemRegistrar {
public:
    void Load() override {
        RegisterControllers<MainMenuRootController, SubScreenController, SettingsScreenController,
                            MenuScreenController>();
        RegisterViewModel<MainMenuRootViewModel>(MainMenuRootViewModel::Id);
    }
};

ZEPHYRANT_COMPONENT(MainMenuSystemLoader);

} // namespace zephyrant
