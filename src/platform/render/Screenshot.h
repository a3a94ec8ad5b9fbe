#pragma once

#include "platform/base/Color.h"

#include <array>
#include <filesystem>
#include <vector>

namespace zephyrant {

/// A frame read back from the device.
struct Screenshot {
    int Width = 0;
    int Height = 0;
    /// Red, green, blue and alpha; bottom row first.
    std::vector<std::array<std::uint8_t, 4>> Pixels;

    /// Counted from the bottom left. Throws std::out_of_range.
    Color At(int x, int y) const;
    /// Throws std::runtime_error.
    void SavePng(const std::filesystem::path& file) const;
};

} // namespace zephyrant
