#pragma once

#include "platform/base/Math.h"

#include <optional>
#include <string>

namespace zephyrant {

/// What cannot be found out is empty or 0, as are the graphics figures without a window.
struct HardwareInfo {
    std::string ProcessorType;
    int ProcessorCount = 0;
    int SystemMegabytes = 0;
    std::string GraphicsDevice;
    std::string GraphicsVersion;
    int GraphicsMegabytes = 0;
    /// 30 for OpenGL ES 3.0.
    int ShaderLevel = 0;
    int MaxTextureSize = 0;
};

/// Of this process, in bytes.
struct MemoryUse {
    /// Handed out by the allocator.
    std::size_t Heap = 0;
    std::size_t Resident = 0;
    /// Writable address space, touched or not.
    std::size_t Reserved = 0;
};

HardwareInfo ReadHardwareInfo();
MemoryUse ReadMemoryUse();
/// The resolution of the first display; nothing without a window.
std::optional<glm::ivec2> ReadDisplaySize();

} // namespace zephyrant
