/*
 * Turns script lines into input, clicks and scene changes, and advances the game itself by running
 * frames. Time is counted in frames rather than by the clock, so a wait covers the same amount of
 * play on a slow machine as on a fast one. `scene_` follows the loading events, and `Until` and
 * `Travel` run frames until it has the value they need.
 */
#include "playtest/Playtest.h"

#include "app/StopSignals.h"
#include "core/model/SceneFlowService.h"
#include "kits/console/ConsoleCommands.h"
#include "kits/mvvm/Kernel.h"
#include "kits/mvvm/SceneManagementService.h"
#include "platform/base/ValueText.h"
#include "platform/input/Input.h"
#include "platform/render/Window.h"
#include "platform/scene/World.h"
#include "platform/ui/UiProbe.h"
#include "playtest/GameState.h"

namespace zephyrant {

namespace {

constexpr double LongestWaitForScene = 120;

/// A long wait ends early for a stop signal, as the game's own loop does.
bool IsToldToStop() {
    return Application::Current().IsQuitRequested() || WasAskedToStop();
}

void RunFrames(long count) {
    for (long i = 0; i < count && !IsToldToStop(); ++i)
        Application::Current().RunFrame(Playtest::FrameSeconds);
}

void RunUntil(const std::function<bool()>& isDone, std::string_view what) {
    // Time here is simulated: 120 s is about 7200 frames. A stop request ends the loop without an
    // exception, so returning does not prove that the condition holds.
    for (double waited = 0; !isDone() && !IsToldToStop(); waited += Playtest::FrameSeconds) {
        if (waited > LongestWaitForScene)
            throw std::runtime_error(fmt::format("{} has not loaded after {} s", what, LongestWaitForScene));
        RunFrames(1);
    }
}

} // namespace

Playtest::Playtest() {
    subscriptions_ += Service<EventBus>().Subscribe<SceneLoadingEvent>([this](const SceneLoadingEvent& event) {
        // Cleared as soon as unloading starts, so that `Until` can't be satisfied by a scene on
        // its way out.
        if (event.State == SceneState::Loaded)
            scene_ = event.Name;
        else if (event.State == SceneState::Unloading)
            scene_.clear();
    });
    // A scene with no root is not announced, and counts as loaded as soon as its objects are there.
    subscriptions_ += Service<World>().SceneLoaded.Subscribe([this](const std::string& name) {
        World& world = Service<World>();
        if (world.IsLoaded(name) && !world.FindComponent<SceneRoot>())
            scene_ = name;
    });
}

std::string Playtest::Run(std::string_view line) {
    static constexpr std::pair<std::string_view, std::string (Playtest::*)(std::string_view)> Commands[] = {
        {"wait", &Playtest::Wait},     {"until", &Playtest::Until},        {"press", &Playtest::Press},
        {"hold", &Playtest::Hold},     {"release", &Playtest::Release},    {"click", &Playtest::Click},
        {"travel", &Playtest::Travel}, {"console", &Playtest::RunConsole}, {"shot", &Playtest::Shot},
        {"state", &Playtest::State},
    };
    line = Trim(line);
    if (line.empty() || line.starts_with('#'))
        return {};
    // With no space in the line, `find` gives `npos` and the whole line is the word. "wait 0.5"
    // splits into "wait" and "0.5"; "state" passes on an empty argument.
    const std::string_view word = line.substr(0, line.find(' '));
    for (const auto& [name, command] : Commands)
        if (name == word)
            return (this->*command)(Trim(line.substr(word.size())));
    ThrowMalformed(word, "a command");
}

std::string Playtest::Wait(std::string_view seconds) {
    // Rounds to whole frames: 0.5 s runs 30, and anything under half a frame runs none.
    RunFrames(std::lround(ParseValue<double>(seconds) / FrameSeconds));
    return {};
}

std::string Playtest::Until(std::string_view scene) {
    RunUntil([&] { return scene_ == scene; }, scene);
    return {};
}

std::string Playtest::Press(std::string_view action) {
    Service<Input>().Press(action);
    // Frames must pass before the next command for the game to notice the press.
    RunFrames(2);
    return {};
}

std::string Playtest::Hold(std::string_view action) {
    // Runs no frame, so several holds in a row begin together at the next command that does.
    Service<Input>().Hold(action);
    return {};
}

std::string Playtest::Release(std::string_view action) {
    Service<Input>().Release(action);
    return {};
}

std::string Playtest::Click(std::string_view path) {
    ClickControl(path);
    RunFrames(ClickFrames);
    return {};
}

std::string Playtest::Travel(std::string_view scene) {
    // Leaving needs a loaded kernel and a scene that has settled, so a travel given during loading
    // waits its turn.
    RunUntil([&] { return Kernel::IsLoaded() && !scene_.empty(); }, "the scene to leave");
    // The wait also ends when the application is quitting, perhaps with no kernel loaded. The new
    // scene isn't awaited here; that is left to `until`.
    if (!Application::Current().IsQuitRequested())
        SceneFlowService::Instance().LoadScene(std::string(scene));
    return {};
}

std::string Playtest::RunConsole(std::string_view text) {
    return Service<ConsoleCommands>().Execute(text);
}

std::string Playtest::Shot(std::string_view file) {
    // Uses the game's own window if there is one; a run without a window opens an offscreen one
    // for the capture.
    Window* window = Application::Current().Find<Window>();
    (window ? *window : Window::Open({.Offscreen = true})).Capture().SavePng(std::string(file));
    return {};
}

std::string Playtest::State(std::string_view) {
    return DescribeGameState();
}

} // namespace zephyrant
