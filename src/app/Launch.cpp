#include "app/Launch.h"

#include "app/CommandLine.h"
#include "app/StopSignals.h"
#include "core/model/Places.h"
#include "core/model/SceneNames.h"
#include "kits/localization/Localization.h"
#include "platform/base/DataFiles.h"
#include "platform/base/DataNode.h"
#include "platform/base/NeededData.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/render/Typefaces.h"
#include "platform/render/Window.h"
#include "platform/scene/World.h"

#include <filesystem>
#include <set>

namespace zephyrant {

namespace {

/// What every run needs is read before the first scene, so that data which cannot be loaded stops the start instead of
/// leaving the game between two scenes: the texts, what code names, the scenes that code names and those of
/// data/scenes, with what they name. Levels are read as they are travelled to, once the start has seen that those which
/// code names are there; shaders are read when the window opens. The two scenes that the start loads, the first and the
/// kernel that its root loads beside it, are kept as they were built, so that loading them builds nothing again.
void CheckData(const std::string& firstScene) {
    Service<Typefaces>().OpenAll();
    Service<Localization>();
    NeededData::ReadAll();
    std::set<std::string> scenes(std::begin(SceneNames::All), std::end(SceneNames::All));
    for (const std::string& scene : ListDataFiles("scenes", ".xml"))
        scenes.insert(scene);
    for (const std::string& scene : scenes) {
        if (World::IsLevel(scene) || scene == firstScene || scene == SceneNames::Kernel)
            continue;
        Service<World>().PrepareScene(scene, {}, World::Trial::Destroyed);
    }
    Service<World>().PrepareScene(SceneNames::Kernel);
    Service<World>().PrepareScene(firstScene, RequirePlaceToBe, World::Trial::KeptBeside);
}

/// The scene's own name, in any letter case, when it is there.
std::string FindFirstScene(const std::string& name) {
    const std::optional<std::string> scene = World::FindScene(name);
    if (!scene)
        throw DataError(
            fmt::format("there is no scene \"{0}\" to start in, neither scenes/{0}.xml nor levels/{0}.tmx", name));
    return *scene;
}

} // namespace

void LaunchGame(const LaunchOptions& options) {
    if (!std::filesystem::is_directory(DataPath("scenes")))
        throw std::runtime_error(fmt::format("the game's data is not in {}", DataPath("").string()));
    // A scene that is not there is the first thing to report.
    const std::string firstScene = FindFirstScene(options.Scene);
    Service<Screen>().SetSize(options.Width, options.Height);
    Service<Input>();
    if (options.Draws) {
        // Before any thread starts: the display's input method reads its tables several times more slowly in a program
        // that has threads.
        Window::StartVideo();
        Service<SpriteLibrary>().UnpacksAhead = true;
    }
    CheckData(firstScene);
    Service<World>().LoadSceneNow(firstScene);
}

int RunGame(Application& application, const LaunchOptions& options, bool printsInfo, const std::function<int()>& play) {
    const Subscription print = application.Logged.Subscribe([printsInfo](LogLevel level, std::string_view message) {
        if (level != LogLevel::Info || printsInfo)
            Log::Print(level, message);
    });
    try {
        LaunchGame(options);
        CatchStopSignals();
        const int status = play();
        return application.HasFailed() ? ExitStatus::CannotStart : status;
    } catch (const std::exception& error) {
        Log::Error("{}: {}", StartFailure, error.what());
        return ExitStatus::CannotStart;
    }
}

} // namespace zephyrant
