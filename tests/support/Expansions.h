#pragma once

#include <string>

namespace zephyrant {

/// Files that are small and well made, and expand into far more than their size: what the game must bound as it bounds
/// the size of a file.

/// An Ogg Vorbis file of that many seconds of silence, made by SoX: 10,000 s at 1,000 samples a second is 430 KB.
/// Throws std::runtime_error when it cannot be made.
std::string Silence(double seconds, int rate, int channels = 1);

} // namespace zephyrant
