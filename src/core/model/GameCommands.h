#pragma once

#include "kits/mvvm/CommandSignal.h"

#include <string>
#include <vector>

namespace zephyrant {

struct LoadVillageSceneCommand : CommandWith<std::string> {};
struct LoadBattleSceneCommand : CommandWith<std::string> {};
struct LoadMainMenuCommand : CommandWith<std::string> {};
/// The code of the group in which a quest has just been finished.
struct NextQuestCommand : CommandWith<std::string> {};
struct NewGameCommand : CommandBase {};
struct LoadGameCommand : CommandBase {};

/// A plain record, which no signal carries.
struct LoadScenesWithScreenCommand {
    std::vector<std::string> ScenesToLoad;
};

} // namespace zephyrant
