/*
 * Registers four console commands when the component starts and carries them out. The console
 * hands the words after a command's name to a static handler, which acts on the shared models or
 * the world and returns the text to print. An unknown name is answered with such a text as well,
 * before anything has been changed.
 */
#include "services/CustomCommands.h"

#include "core/model/SceneFlowService.h"
#include "core/model/ZEFGameViewModel.h"
#include "creatures/model/MyCharacterViewModel.h"
#include "items/model/AbstractItemController.h"
#include "platform/scene/TypeBuilder.h"
#include "platform/scene/World.h"

#include <fmt/format.h>

namespace zephyrant {
namespace {

constexpr int GodModeGold = 10000;
constexpr int GodModeLevel = 20;

// Puts a name of several words together again: "Iron" and "Sword" give "Iron Sword". No words give
// an empty string.
std::string Joined(const ConsoleArguments& words) {
    return fmt::to_string(fmt::join(words, " "));
}

} // namespace

ZEPHYRANT_COMPONENT(CustomCommands);

void CustomCommands::OnStart() {
    auto& console = Service<ConsoleCommands>();
    Keep(console.Register({"CREATEITEM", "", "CREATEITEM Name", &CreateItem}));
    Keep(console.Register({"IDDQD", "", "IDDQD", &IDDQD}));
    Keep(console.Register({"OpenMap", "", "Open map", &OpenMap}));
    Keep(console.Register(
        {"DESTROY", "Destroy the specified game object by name.", "DESTROY gameobject", &DestroyObject}));
}

std::string CustomCommands::CreateItem(const ConsoleArguments& args) {
    const std::string name = Joined(args);
    const ItemPtr item = AbstractItemController::Instance().CreateItem(name);
    if (!item)
        return "Item " + name + " was not found";
    MyCharacterViewModel::Instance().PickupItem.Execute(item);
    return "Created " + item->ToString();
}

std::string CustomCommands::IDDQD(const ConsoleArguments&) {
    auto& hero = MyCharacterViewModel::Instance();
    // Every state but Immortal turns into Immortal, and leaving it gives Alive, not the state from
    // before.
    hero.CreatureState =
        hero.CreatureState() == CreatureState::Immortal ? CreatureState::Alive : CreatureState::Immortal;
    // The gold is added whichever way the state was switched, so a second use adds another 10000.
    // The sum is formed in double, where it cannot overflow as an int addition could.
    hero.GameResources()->Gold = TruncateToInt(static_cast<double>(hero.Gold()) + GodModeGold);
    // The level is read once: from 17 the command runs three times, for 17, 18 and 19, and from 20
    // upwards not at all.
    for (int level = hero.Level(); level < GodModeLevel; ++level)
        hero.AddLevel.Execute();
    return "success";
}

std::string CustomCommands::OpenMap(const ConsoleArguments& args) {
    const std::string name = Joined(args);
    const auto isNamed = [&](const auto& location) { return EqualsIgnoreCase(location->Name(), name); };
    if (std::ranges::none_of(ZEFGameViewModel::Instance().GameMaps, isNamed))
        return "No location named " + name + ".";
    SceneFlowService::UnlockScene(name);
    return "success";
}

std::string CustomCommands::DestroyObject(const ConsoleArguments& args) {
    if (args.empty())
        return Service<ConsoleCommands>().Help("DESTROY");
    // Only the first word is taken as the name.
    const std::string& name = args.front();
    SceneObject* object = Service<World>().Find(name);
    if (!object)
        return "No game object named " + name + ".";
    object->Destroy();
    return "Destroyed game object " + name + ".";
}

} // namespace zephyrant
