/*
 * Sorts the item controllers into five scene components, one for each group of items. The classes
 * only name controller types for RegistrarOf and add no behaviour.
 */
#include "items/model/AbstractItemController.h"
#include "items/model/ItemControllers.h"
#include "items/model/VendorViewModel.h"
#include "kits/mvvm/SystemRegistrar.h"
#include "platform/scene/TypeBuilder.h"

namespace zephyrant {

class ItemsSystemLoader : public RegistrarOf<AbstractItemController, QuestItemController, VendorController> {};
class WeaponSystemLoader : public RegistrarOf<WeaponController> {};
class ArmorSystemLoader : public RegistrarOf<ArmorController, HelmetController, ShouldersController, BootsController> {
};
class JewelrySystemLoader
    : public RegistrarOf<AmuletController, RingController, PowerRuneController, PowerGemController> {};
class GameResourcesSystemLoader : public RegistrarOf<GameResourceController> {};

// A loader needs its line here besides its definition above, and a new controller belongs in the
// list of just one loader.
ZEPHYRANT_COMPONENT(ItemsSystemLoader);
ZEPHYRANT_COMPONENT(WeaponSystemLoader);
ZEPHYRANT_COMPONENT(ArmorSystemLoader);
ZEPHYRANT_COMPONENT(JewelrySystemLoader);
ZEPHYRANT_COMPONENT(GameResourcesSystemLoader);

} // namespace zephyrant
