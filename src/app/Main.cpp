/*
 * Runs the game in a window: main parses the arguments, Play sets up the application, and RunGame
 * launches the game before it calls back into the frame loop. While that goes on, Play remembers
 * the last error logged, so that a failed start can be shown in a window when standard error is no
 * terminal. When parsing gives a status instead of options, the process ends with it and no
 * application is made.
 */
#include "BuildSettings.h"
#include "app/CommandLine.h"
#include "app/StopSignals.h"
#include "platform/audio/Audio.h"
#include "platform/base/Application.h"
#include "platform/base/ScopeExit.h"
#include "platform/device/Heap.h"
#include "platform/render/Window.h"

#include <cstdlib>
#include <unistd.h>

namespace zephyrant {
namespace {

// An XDG_DATA_HOME that is unset or empty gives way to .local/share below HOME, or below the
// working directory when HOME is unset too.
std::filesystem::path UserDataFolder() {
    if (const char* folder = std::getenv("XDG_DATA_HOME"); folder && *folder)
        return folder;
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share";
}

void RunFrames(Application& application, Window& window) {
    using Stopwatch = std::chrono::steady_clock;
    Stopwatch::time_point last = Stopwatch::now();
    while (!application.IsQuitRequested() && !WasAskedToStop()) {
        window.PollEvents();
        const Stopwatch::time_point now = Stopwatch::now();
        // The exchange yields the previous reading and stores the new one, so a step runs from one
        // reading to the next and includes the drawing in between: readings at 10.000 and 10.016
        // seconds give 0.016.
        application.RunFrame(std::chrono::duration<double>(now - std::exchange(last, now)).count());
        Log::Guard([&] { window.Draw(); });
        window.Present();
    }
    // A stop signal merely ends the loop, so the application is told to quit here.
    application.Quit();
}

int Play(const CommandLine& line) {
    const auto now = std::chrono::system_clock::now();
    // The seed and the start time come from one reading of the clock.
    Application application({.DataFolder = line.Data,
                             .ProfileFolder = line.Profile.empty() ? UserDataFolder() / "zephyrant" : line.Profile,
                             .Seed = static_cast<std::uint64_t>(now.time_since_epoch().count()),
                             .StartTime = now});
    LaunchOptions launch = line.Launch;
    launch.Draws = true;
    // Started from its desktop entry, the game has no terminal to tell why it cannot start.
    std::string lastError;
    const Subscription keep = application.Logged.Subscribe([&](LogLevel level, std::string_view message) {
        if (level == LogLevel::Error)
            lastError = message;
    });
    // Runs when Play is left, after RunGame has logged what went wrong. It must be declared after
    // `lastError`, which it reads, so that it is destroyed first.
    const ScopeExit tell([&] {
        if (!isatty(STDERR_FILENO) && lastError.starts_with(StartFailure))
            Window::ShowFault(std::string(BuildSettings::ProductName), lastError);
    });
    // Being set is enough, whatever the value: ZEPHYRANT_VERBOSE=0 prints information too.
    return RunGame(application, launch, std::getenv("ZEPHYRANT_VERBOSE") != nullptr, [&] {
        // RunGame calls this after LaunchGame, so the first scene has been requested before the
        // window opens.
        Window& window = Window::Open({.Title = std::string(BuildSettings::ProductName),
                                       .Icon = DataPath("icon.png"),
                                       .Fullscreen = line.Fullscreen});
        Service<Audio>().EnableDevice();
        RunFrames(application, window);
        return ExitStatus::Success;
    });
}

} // namespace
} // namespace zephyrant

int main(int argc, char** argv) {
    using namespace zephyrant;
    Heap::UseLargePages();
    const auto parsed = CommandLine::Parse(Program::Game, argc, argv);
    const auto* line = std::get_if<CommandLine>(&parsed);
    return line ? Play(*line) : std::get<int>(parsed);
}
