/*
 * Runs the sox command line tool to write the silence into a temporary folder, and returns the
 * bytes of the file it leaves there.
 */
#include "support/Expansions.h"

#include "platform/base/Files.h"

#include <fmt/format.h>

#include <stdexcept>

namespace zephyrant {

std::string Silence(double seconds, int rate, int channels) {
    const TemporaryFolder folder;
    const auto file = folder.Path() / "silence.ogg";
    const std::string command =
        fmt::format("sox -n -r {} -c {} '{}' trim 0 {}", rate, channels, file.string(), seconds);
    std::optional<std::string> bytes;
    // ReadFile runs only after the command has ended with status 0.
    if (std::system(command.c_str()) != 0 || !(bytes = ReadFile(file)))
        throw std::runtime_error("cannot make a silence with: " + command);
    return *bytes;
}

} // namespace zephyrant
