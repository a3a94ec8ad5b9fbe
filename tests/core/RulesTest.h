#pragma once

#include "core/model/ZEFGameViewModel.h"
#include "creatures/model/EnemyController.h"
#include "creatures/model/MyCharacterViewModel.h"
#include "items/model/AbstractItemController.h"
#include "kits/mvvm/Container.h"
#include "kits/mvvm/Kernel.h"
#include "support/SceneTest.h"

namespace zephyrant {

/// An application in which a test can start the kernel with the game's rules and nothing else.
class RulesTest : public SceneTest {
protected:
    /// On the shipped catalogues, unless the test has written its own. `objects` join the kernel's scene.
    void StartRules(const std::string& objects = {}) {
        Load(R"(<Object name="Kernel" template="Kernel/Rules"><Kernel/></Object>)" + objects, "Rules");
        RunFrames();
        if (Kernel::IsLoaded())
            Hero()
                .ShowNotification.Subscribe([this](const auto& shown) { Notices.push_back(shown.Argument); })
                .Detach();
    }

    static MyCharacterViewModel& Hero() { return MyCharacterViewModel::Instance(); }
    static ZEFGameViewModel& Game() { return ZEFGameViewModel::Instance(); }

    template <class Kind = AbstractItemViewModel>
    static std::shared_ptr<Kind> Item(std::string_view name) {
        return std::dynamic_pointer_cast<Kind>(AbstractItemController::Instance().CreateItem(name));
    }

    /// The names of the items by slot; "" for an empty one.
    static std::vector<std::string> Backpack() {
        std::vector<std::string> names;
        for (const ItemPtr& item : Hero().Backpack)
            names.push_back(item ? item->Name() : "");
        return names;
    }

    std::vector<std::string> Notices;
};

} // namespace zephyrant
