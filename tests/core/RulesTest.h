#pragma once

#include "core/GameTest.h"
#include "creatures/model/EnemyController.h"
#include "kits/mvvm/Kernel.h"

namespace zephyrant {

/// An application in which a test can start the kernel with the game's rules and nothing else.
class RulesTest : public GameTest {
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
