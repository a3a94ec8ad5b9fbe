/*
 * Registers the creature controllers through three loader components, split into creatures with
 * their stats and equipment, the shared creature controller, and the player's character.
 */
#include "creatures/model/CreatureEquipmentController.h"
#include "creatures/model/CreaturePropertiesController.h"
#include "creatures/model/EnemyController.h"
#include "creatures/model/MyCharacterController.h"
#include "kits/mvvm/SystemRegistrar.h"
#include "platform/scene/TypeBuilder.h"

namespace zephyrant {

class CreatureSystemLoader
    : public RegistrarOf<EnemyController, CreaturePropertiesController, CreatureEquipmentController> {};
class CombatSystemLoader : public RegistrarOf<AbstractCreatureController> {};

class CharacterSystemLoader : public SystemRegistrar {
public:
    void Load() override {
        // Written out by hand because this loader also registers a view model under its own Id,
        // besides the controller.
        RegisterControllers<MyCharacterController>();
        RegisterViewModel<MyCharacterViewModel>(MyCharacterViewModel::Id);
    }
};

ZEPHYRANT_COMPONENT(CreatureSystemLoader);
ZEPHYRANT_COMPONENT(CombatSystemLoader);
ZEPHYRANT_COMPONENT(CharacterSystemLoader);

} // namespace zephyrant
