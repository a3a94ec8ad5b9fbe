#pragma once

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace zephyrant::bake {

/// Where a file is made before it takes its name; what an interrupted bake leaves there is not taken for finished.
inline std::filesystem::path PartialOf(const std::filesystem::path& file) {
    return file.string() + ".partial";
}

/// Whole or not at all, so that an interrupted build leaves nothing that looks finished.
inline void WriteWhole(const std::filesystem::path& file, std::string_view bytes) {
    const std::filesystem::path partial = PartialOf(file);
    if (!(std::ofstream(partial, std::ios::binary) << bytes << std::flush))
        throw std::runtime_error("cannot write " + file.string());
    std::filesystem::rename(partial, file);
}

} // namespace zephyrant::bake
