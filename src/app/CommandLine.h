#pragma once

#include "app/Launch.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <variant>

namespace zephyrant {

namespace ExitStatus {
inline constexpr int Success = 0;
inline constexpr int Failure = 1;
/// Bad usage, or data that cannot be loaded.
inline constexpr int CannotStart = 2;
} // namespace ExitStatus

enum class Program { Game, Playtest };

struct CommandLine {
    LaunchOptions Launch;
    /// Empty when not given.
    std::filesystem::path Profile;
    std::filesystem::path Data;
    bool Fullscreen = false;
    std::uint64_t Seed = 1;
    std::string Script;

    /// The options, or the status to exit with when help or a complaint has been printed instead.
    static std::variant<CommandLine, int> Parse(Program program, int argc, char** argv);
};

} // namespace zephyrant
