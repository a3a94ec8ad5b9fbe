#pragma once

#include <string>

struct SDL_Window;

namespace zephyrant {

/// Does nothing when the PNG file cannot be read.
void SetWindowIcon(SDL_Window& window, const std::string& file);

} // namespace zephyrant
