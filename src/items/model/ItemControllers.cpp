/*
 * Builds a counted stack of a resource without the catalogue; the name of the resource's type
 * serves as both item name and sprite name.
 */
#include "items/model/ItemControllers.h"

#include "kits/mvvm/Container.h"
#include "platform/base/Application.h"
#include "platform/base/Enum.h"

namespace zephyrant {

std::shared_ptr<GameResourceViewModel> GameResourceController::CreateResource(GameResourceType type, int count) {
    auto stack = Service<Container>().Create<GameResourceViewModel>();
    stack->GameResourceType = type;
    stack->Name = std::string(EnumName(type));
    stack->SpriteName = stack->Name();
    stack->Count = count;
    return stack;
}

} // namespace zephyrant
