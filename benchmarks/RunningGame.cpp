/*
 * Starts the game for a benchmark and drives it by script lines, frames and captured pictures. The
 * constructor returns only after the script has waited for the requested scene.
 */
#include "RunningGame.h"

#include "app/Launch.h"
#include "core/view/GlobalGameService.h"
#include "platform/render/Screen.h"
#include "platform/render/Window.h"
#include "platform/scene/World.h"

#include <ctime>

namespace zephyrant {

// The profile folder is made before the application, which takes its path. The subscription ends
// before the application does.
RunningGame::RunningGame(benchmark::State& state, const std::string& scene)
    : application_({.DataFolder = ProgramFolder() / "data", .ProfileFolder = profile_.Path(), .Seed = 1}),
      errors_(application_.Logged.Subscribe([&state](LogLevel level, std::string_view message) {
          if (level == LogLevel::Error)
              state.SkipWithError(std::string(message).c_str());
      })) {
    LaunchGame({.Scene = scene});
    Play("until " + scene);
    GlobalGameService::Instance().AdvertisementDisabled = true;
    Play("console IDDQD");
}

std::vector<std::string> RunningGame::Levels() {
    return ListFiles(ProgramFolder() / "data/levels", ".tmx");
}

void RunningGame::Play(std::string_view script) {
    for (const std::string_view line : Split(script, "\n"))
        playtest_.Run(line);
}

// An offscreen window is opened only when the application has none.
int RunningGame::Draw() {
    Window* window = application_.Find<Window>();
    (window ? *window : Window::Open({.Offscreen = true})).Capture();
    return Service<Screen>().DrawCalls;
}

SceneObject& RunningGame::Hero() {
    return Service<World>().Require("Hero");
}

// Only the difference between two readings means anything.
double ProcessorSeconds() {
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

} // namespace zephyrant
