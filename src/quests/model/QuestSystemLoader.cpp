/*
 * Gives the registrar of `QuestController` a scene component, with no behaviour of its own.
 */
#include "kits/mvvm/SystemRegistrar.h"
#include "platform/scene/TypeBuilder.h"
#include "quests/model/QuestController.h"

namespace zephyrant {

class QuestSystemLoader : public RegistrarOf<QuestController> {};

ZEPHYRANT_COMPONENT(QuestSystemLoader);

} // namespace zephyrant
