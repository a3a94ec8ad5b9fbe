/*
 * Builds the view models of the map's locations and hands the same list to every later caller.
 * AllMaps fills it on first use through CreateGameMap, which names a location, makes it announce
 * its unlocking and registers it in the container.
 */
#include "core/model/GameMapController.h"

#include "core/model/ScriptLocalization.h"
#include "creatures/model/MyCharacterViewModel.h"
#include "kits/mvvm/Container.h"
#include "platform/base/Application.h"

namespace zephyrant {

namespace {

// An entry is both the container's key and, after "Locations/", the term that is translated, so
// changing one affects both.
constexpr const char* LocationNames[] = {
    "Village",
    "Spaceship",
    "Deep jungle",
    "Mushroom forest",
    "Lair",
    "Laboratory floor 1-A",
    "Purple jungle",
    "Laboratory floor X-1",
    "Toxic passage",
    "Laboratory floor 3",
    "Laboratory floor 2",
    "Laboratory floor 1",
    "Purple cave floor 1",
    "Purple cave floor 2",
    "LostTemple",
    "Purple cave",
};

void AnnounceUnlock(const std::string& location) {
    MyCharacterViewModel::Instance().ShowNotification.Execute(
        fmt::format("{} {} {}", ScriptLocalization::Get("Other/Location"),
                    ScriptLocalization::Get("Locations/" + location), ScriptLocalization::Get("Other/unlocked")));
}

} // namespace

const std::vector<std::shared_ptr<GameMapViewModel>>& GameMapController::AllMaps() {
    // An empty list means that nothing has been built yet.
    if (allMaps_.empty())
        InitMaps();
    return allMaps_;
}

void GameMapController::InitMaps() {
    for (const char* name : LocationNames)
        allMaps_.push_back(CreateGameMap(name));
}

// The result does not join allMaps_ by itself; InitMaps adds the ones it asks for.
std::shared_ptr<GameMapViewModel> GameMapController::CreateGameMap(const std::string& name) {
    auto location = Create(name);
    location->Name = name;
    // The handler keeps its own copy of the name, because it can run long after this call has
    // returned. Locking a location announces nothing.
    location->Keep(location->IsEnabled.Subscribe([name](bool isEnabled) {
        if (isEnabled)
            AnnounceUnlock(name);
    }));
    Service<Container>().Register(location, name);
    return location;
}

} // namespace zephyrant
