/*
 * Registers the game's two controllers and then its root record under ZEFGameViewModel::Id, the
 * name that Instance and SaveGame look it up by.
 */
#include "core/model/GameMapController.h"
#include "core/model/ZEFGameController.h"
#include "kits/mvvm/SystemRegistrar.h"
#include "platform/scene/TypeBuilder.h"

namespace zephyrant {

class ZefGameSystemLoader : public SystemRegistrar {
public:
    void Load() override {
        RegisterControllers<ZEFGameController, GameMapController>();
        RegisterViewModel<ZEFGameViewModel>(ZEFGameViewModel::Id);
    }
};

ZEPHYRANT_COMPONENT(ZefGameSystemLoader);

} // namespace zephyrant
