#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zephyrant {

/// The whole file, or nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Replaces a file so that a crash or a power cut at any moment leaves either the old content or the new, making its
/// folder if need be. With a `backup` path, the old file is kept there. Throws std::system_error, and then the old
/// file is untouched.
void WriteFileDurably(const std::filesystem::path& path, std::string_view content,
                      const std::filesystem::path& backup = {});

/// The files with that extension (".xml") anywhere below a folder, sorted, as relative paths without the extension.
std::vector<std::string> ListFiles(const std::filesystem::path& folder, std::string_view extension);

/// The folder that holds the running program.
std::filesystem::path ProgramFolder();

/// A new, empty folder that is removed with all it holds when this is destroyed.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace zephyrant
