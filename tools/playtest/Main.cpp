/*
 * Plays a script, from a file or from standard input, against a game with a fixed start time.
 * Answers go to standard output. The exit status reports failure if any error was logged while the
 * script ran, whether by a command or by the game itself.
 */
#include "app/CommandLine.h"
#include "app/StopSignals.h"
#include "platform/base/Application.h"
#include "platform/base/Files.h"
#include "playtest/Playtest.h"

#include <fstream>
#include <iostream>

namespace zephyrant {
namespace {

/// Stops at the first command that fails.
void RunScript(Playtest& playtest, std::istream& script) {
    int number = 0;
    // The stop checks stand before `getline`, so once a stop is known no further line is taken or
    // waited for.
    for (std::string line;
         !WasAskedToStop() && !Application::Current().IsQuitRequested() && std::getline(script, line);) {
        ++number;
        try {
            // `endl` flushes, so a program that pipes commands in can read each answer before
            // sending the next line.
            if (const std::string answer = playtest.Run(line); !answer.empty())
                std::cout << answer << std::endl;
        } catch (const std::exception& error) {
            // Logging is also what marks the run as failed, through the subscription in `Play`.
            Log::Error("line {}, {}: {}", number, line, error.what());
            return;
        }
    }
}

int Play(const CommandLine& line, std::istream& script) {
    using namespace std::chrono;
    // Declared before the application so that the folder outlasts it.
    const TemporaryFolder temporaryProfile;
    bool hasFailed = false;
    Application application({.DataFolder = line.Data,
                             .ProfileFolder = line.Profile.empty() ? temporaryProfile.Path() : line.Profile,
                             .Seed = line.Seed,
                             .StartTime = sys_days(year(2030) / January / 1)});
    const Subscription watch =
        application.Logged.Subscribe([&](LogLevel level, std::string_view) { hasFailed |= level == LogLevel::Error; });
    Playtest playtest;
    return RunGame(application, line.Launch, false, [&] {
        RunScript(playtest, script);
        application.Quit();
        return hasFailed ? ExitStatus::Failure : ExitStatus::Success;
    });
}

} // namespace
} // namespace zephyrant

int main(int argc, char** argv) {
    using namespace zephyrant;
    const auto parsed = CommandLine::Parse(Program::Playtest, argc, argv);
    const auto* line = std::get_if<CommandLine>(&parsed);
    // The other alternative is an exit status: parsing has already settled how the program ends.
    if (!line)
        return std::get<int>(parsed);
    if (line->Script == "-")
        return Play(*line, std::cin);
    std::ifstream script(line->Script);
    if (!script) {
        Log::Error("{} cannot be read", line->Script);
        return ExitStatus::CannotStart;
    }
    return Play(*line, script);
}
