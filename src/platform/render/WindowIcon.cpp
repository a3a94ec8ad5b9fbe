/*
 * Decodes a PNG file into four-channel pixels and hands them to SDL as the window's icon,
 * returning quietly if reading or decoding fails.
 */
#include "platform/render/WindowIcon.h"

#include "platform/base/DataFiles.h"

#include <SDL.h>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>

namespace zephyrant {

void SetWindowIcon(SDL_Window& window, const std::string& file) {
    constexpr int Channels = 4;
    std::string png;
    try {
        // A missing file becomes empty data, which the decoder turns down with a null result.
        png = ReadRegularFile(file, MostDataBytes(file)).value_or("");
    } catch (const std::exception&) {
        return;
    }
    int width = 0;
    int height = 0;
    stbi_uc* pixels = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(png.data()), static_cast<int>(png.size()),
                                            &width, &height, nullptr, Channels);
    if (!pixels)
        return;
    // The surface borrows the pixels instead of copying them, so they are freed only after it.
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 8 * Channels, width * Channels,
                                                           SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(&window, icon);
    SDL_FreeSurface(icon);
    stbi_image_free(pixels);
}

} // namespace zephyrant
