/*
 * Looks up single pixels of a captured frame and writes the whole frame as a PNG without its
 * alpha.
 */
#include "platform/render/Screenshot.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace zephyrant {

Color Screenshot::At(int x, int y) const {
    if (x < 0 || x >= Width || y < 0 || y >= Height)
        throw std::out_of_range("the pixel lies outside the screenshot");
    const auto [red, green, blue, alpha] = Pixels[static_cast<std::size_t>(y) * Width + x];
    return Color::FromRgb(red << 16 | green << 8 | blue);
}

void Screenshot::SavePng(const std::filesystem::path& file) const {
    constexpr int Channels = 3;
    std::vector<std::uint8_t> rows;
    rows.reserve(Pixels.size() * Channels);
    // The PNG writer takes the top row first, so rows are copied from the last down. Testing
    // before the decrement ends the unsigned count after row 0: a Height of 2 gives 1, then 0.
    for (std::size_t y = Height; y-- > 0;)
        for (std::size_t x = 0; x < static_cast<std::size_t>(Width); ++x)
            std::copy_n(Pixels[y * Width + x].begin(), Channels, std::back_inserter(rows));
    if (!stbi_write_png(file.c_str(), Width, Height, Channels, rows.data(), Width * Channels))
        throw std::runtime_error("cannot write " + file.string());
}

} // namespace zephyrant
