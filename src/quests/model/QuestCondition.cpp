/*
 * Compares a condition's scene with the game's current scene name, without regard to letter case.
 */
#include "quests/model/QuestCondition.h"

#include "core/model/ZEFGameViewModel.h"
#include "platform/base/Strings.h"

namespace zephyrant {

bool QuestCondition::CountsInCurrentScene() const {
    return SceneName.empty() || EqualsIgnoreCase(SceneName, ZEFGameViewModel::Instance().SceneName());
}

} // namespace zephyrant
