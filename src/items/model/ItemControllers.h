#pragma once

#include "items/model/ItemKinds.h"
#include "kits/mvvm/Controller.h"

namespace zephyrant {

// These make bare items of one kind, for the factory to fill from the catalogue and the serializer from a save.
using WeaponController = ControllerOf<WeaponViewModel>;
using ArmorController = ControllerOf<ArmorViewModel>;
using HelmetController = ControllerOf<HelmetViewModel>;
using ShouldersController = ControllerOf<ShouldersViewModel>;
using BootsController = ControllerOf<BootsViewModel>;
using AmuletController = ControllerOf<AmuletViewModel>;
using RingController = ControllerOf<RingViewModel>;
using PowerRuneController = ControllerOf<PowerRuneViewModel>;
using PowerGemController = ControllerOf<PowerGemViewModel>;
using QuestItemController = ControllerOf<QuestItemViewModel>;

class GameResourceController : public ControllerOf<GameResourceViewModel> {
public:
    static std::shared_ptr<GameResourceViewModel> CreateResource(GameResourceType type, int count);
};

} // namespace zephyrant
