/*
 * Turns the program's arguments into a CommandLine, or into an exit status when the parser has
 * already answered or refused them. Parse first sets defaults, then binds the options to the
 * fields of one local line, and CLI11 writes through those bindings as it parses. Both programs
 * share the folder, scene and size options and differ in the rest.
 */
#include "app/CommandLine.h"

#include "BuildSettings.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"

#include <CLI/CLI.hpp>

namespace zephyrant {

namespace {

constexpr int SmallestSide = 240;
constexpr int LargestSide = 8192;

/// Beside the program in a build folder; in the prefix's share folder once installed.
std::filesystem::path DefaultDataFolder() {
    // With the program in /usr/bin, this is /usr/share/zephyrant.
    const std::filesystem::path installed = ProgramFolder().parent_path() / "share/zephyrant";
    return std::filesystem::exists(installed) ? installed : ProgramFolder() / "data";
}

void ReadSize(const std::string& text, LaunchOptions& launch) {
    const auto sides = Split(text, "x");
    // Text that is not two numbers around one x becomes 0 and so fails the range check below:
    // "1280" has a single part and gives 0 by 0.
    launch.Width = sides.size() == 2 ? ParseInt(sides[0]).value_or(0) : 0;
    launch.Height = sides.size() == 2 ? ParseInt(sides[1]).value_or(0) : 0;
    // Testing the smaller side against the lower bound and the larger against the upper covers
    // both sides: 1280x200 fails on 200, 9000x720 on 9000.
    if (std::min(launch.Width, launch.Height) < SmallestSide || std::max(launch.Width, launch.Height) > LargestSide)
        throw CLI::ValidationError("--size",
                                   fmt::format("expected WxH, each from {} to {}", SmallestSide, LargestSide));
}

} // namespace

std::variant<CommandLine, int> CommandLine::Parse(Program program, int argc, char** argv) {
    CommandLine line;
    // Set before the parse, so that --data can overwrite it.
    line.Data = DefaultDataFolder();
    CLI::App parser(program == Program::Game ? std::string(BuildSettings::ProductName)
                                             : "Plays the game from a script, with no display");
    parser.set_version_flag("--version", std::string(BuildSettings::Version));
    parser.add_option("--profile", line.Profile, "The folder of settings and saved progress")->type_name("DIR");
    parser.add_option("--data", line.Data, "The folder of the game's data")->type_name("DIR");
    parser.add_option("--scene", line.Launch.Scene, "The scene to start in")->type_name("NAME");
    parser
        .add_option_function<std::string>(
            "--size", [&](const std::string& text) { ReadSize(text, line.Launch); }, "The picture's size")
        ->type_name("WxH");
    if (program == Program::Game) {
        parser.add_flag("--fullscreen", line.Fullscreen, "Fill the screen");
    } else {
        parser.add_option("--seed", line.Seed, "The seed of all chance")->type_name("N");
        parser.add_option("script", line.Script, "A file of commands, or - for standard input")
            ->required()
            ->check([](const std::string& path) {
                // CLI11 takes an empty string as a pass and any other text as the complaint. A
                // path that does not exist passes here.
                return std::filesystem::is_directory(path) ? path + " is a folder, not a file of commands" : "";
            });
    }
    try {
        // CLI11 reports help and version requests by throwing too. CLI::Success derives from
        // CLI::ParseError, so its handler must stay first, or --help would be logged as an error.
        parser.parse(argc, argv);
    } catch (const CLI::Success& answered) {
        return parser.exit(answered);
    } catch (const CLI::ParseError& error) {
        Log::Error("{} (see --help)", error.what());
        return ExitStatus::CannotStart;
    }
    return line;
}

} // namespace zephyrant
