#include "platform/render/WindowIcon.h"

#include <SDL.h>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>

namespace zephyrant {

void SetWindowIcon(SDL_Window& window, const std::string& file) {
    constexpr int Channels = 4;
    int width = 0;
    int height = 0;
    stbi_uc* pixels = stbi_load(file.c_str(), &width, &height, nullptr, Channels);
    if (!pixels)
        return;
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 8 * Channels, width * Channels,
                                                           SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(&window, icon);
    SDL_FreeSurface(icon);
    stbi_image_free(pixels);
}

} // namespace zephyrant
