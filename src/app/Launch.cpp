#include "app/Launch.h"

#include "app/CommandLine.h"
#include "app/StopSignals.h"
#include "platform/base/Files.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/render/Typefaces.h"
#include "platform/render/Window.h"
#include "platform/scene/World.h"

#include <filesystem>

namespace zephyrant {

namespace {

/// What every run needs is read before the first scene, so that data which cannot be loaded stops the start instead of
/// leaving the game between two scenes. Levels are read as they are travelled to, and shaders when the window opens.
/// The first scene is prepared last, so that its load takes what was read.
void CheckData(const std::string& firstScene) {
    Service<Typefaces>().OpenAll();
    for (const std::string& scene : ListFiles(DataPath("scenes"), ".xml"))
        if (scene != firstScene)
            Service<World>().PrepareScene(scene);
    Service<World>().PrepareScene(firstScene);
}

} // namespace

void LaunchGame(const LaunchOptions& options) {
    if (!std::filesystem::is_directory(DataPath("scenes")))
        throw std::runtime_error(fmt::format("the game's data is not in {}", DataPath("").string()));
    Service<Screen>().SetSize(options.Width, options.Height);
    Service<Input>();
    if (options.Draws && World::SceneExists(options.Scene)) {
        // Before any thread starts: the display's input method reads its tables several times more slowly in a program
        // that has threads. A scene that is not there is the first thing to report.
        Window::StartVideo();
        Service<SpriteLibrary>().UnpacksAhead = true;
    }
    CheckData(options.Scene);
    Service<World>().LoadSceneNow(options.Scene);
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
        Log::Error("{}", error.what());
        return ExitStatus::CannotStart;
    }
}

} // namespace zephyrant
