#pragma once

#include "core/model/ZEFGameViewModel.h"
#include "creatures/model/MyCharacterViewModel.h"
#include "items/model/AbstractItemController.h"
#include "kits/mvvm/Container.h"
#include "quests/model/QuestViewModel.h"
#include "support/SceneTest.h"

namespace zephyrant {

/// An application of the game, with the ways into its state that the tests of its rules and of its play share.
class GameTest : public SceneTest {
protected:
    static MyCharacterViewModel& Hero() { return MyCharacterViewModel::Instance(); }
    static CreatureEquipmentViewModel& Equipment() { return *Hero().CreatureEquipment(); }
    static ZEFGameViewModel& Game() { return ZEFGameViewModel::Instance(); }
    static QuestViewModel& Quest(std::string_view id) { return Service<Container>().Require<QuestViewModel>(id); }

    /// A new item from the catalogue; null when it has none of that name and kind.
    template <class Kind = AbstractItemViewModel>
    static std::shared_ptr<Kind> Item(std::string_view name) {
        return std::dynamic_pointer_cast<Kind>(AbstractItemController::Instance().CreateItem(name));
    }

    /// As if the hero picked up that many new items of the name.
    static void Give(std::string_view name, int count = 1) {
        for (; count > 0; --count)
            Hero().PickupItem.Execute(Item(name));
    }
};

} // namespace zephyrant
