#pragma once

#include "play/player/Survey.h"

namespace zephyrant::player {

/// Something in a level that is worth going to.
struct Errand {
    enum class Kind {
        Fight,
        /// Gold, a floor plate.
        Touch,
        /// A chest, a switch, an item, a person with something to say.
        Use,
    };

    Kind What;
    Handle<SceneObject> Target;

    Goal Places() const;
    /// False once the enemy is dead, the item taken, the person talked to.
    bool IsOpen() const;
    bool IsForQuest() const;
};

/// All that are open in the current level, reachable or not.
std::vector<Errand> FindErrands();
/// The switches that can be worked again, such as those of timed bridges.
std::vector<Errand> FindReusableSwitches();
/// Whether a quest is waiting for items of that name.
bool IsWantedForQuest(std::string_view itemName);

} // namespace zephyrant::player
