#pragma once

#include <filesystem>
#include <string>

namespace zephyrant {

/// What may lie where the game looks for a file, and is not a file that it can read: each must be refused at once,
/// without waiting on it or reading it whole.
enum class Impostor { Pipe, Folder, LinkLoop, HugeSparseFile };

/// "a pipe", "a folder"...
std::string Describe(Impostor impostor);

/// Puts the impostor where nothing is. A huge sparse file holds 1 GiB of nothing and takes no room on the disk.
void PutInPlace(const std::filesystem::path& path, Impostor impostor);

} // namespace zephyrant
