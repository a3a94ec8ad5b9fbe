/*
 * Opens addresses through SDL where there is a desktop, and escapes text for use in them.
 */
#include "platform/device/Addresses.h"

#include "platform/base/Log.h"

#include <SDL.h>

namespace zephyrant {
namespace {

bool HasDesktop() {
    // Null until SDL's video is initialised, which counts as no desktop.
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::string_view(driver) != "offscreen" && std::string_view(driver) != "dummy";
}

bool IsUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
           c == '.' || c == '~';
}

} // namespace

void Addresses::Open(const std::string& address) {
    if (HasDesktop() && SDL_OpenURL(address.c_str()) != 0)
        Log::Warning("Cannot open {}: {}", address, SDL_GetError());
    // Raised even without a desktop or after a failure.
    Opened.Raise(address);
}

std::string EscapeUrl(std::string_view text) {
    std::string escaped;
    // Works on bytes, so a UTF-8 "é" becomes "%c3%a9"; the unsigned cast keeps bytes above 127
    // from turning negative.
    for (const char c : text) {
        if (IsUnreserved(c))
            escaped += c;
        else
            escaped += c == ' ' ? "+" : fmt::format("%{:02x}", static_cast<unsigned char>(c));
    }
    return escaped;
}

} // namespace zephyrant
