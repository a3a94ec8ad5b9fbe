/*
 * Takes snapshots of the machine, the first display and this process's memory, and keeps nothing
 * between calls. The graphics figures need SDL's video started and an OpenGL context current on
 * the calling thread, so a caller that asks before then gets them empty or 0.
 */
#include "platform/device/SystemInfo.h"

#include "platform/base/Strings.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <malloc.h>
#include <unistd.h>

#include <fstream>

namespace zephyrant {
namespace {

std::string ProcessorType() {
    std::ifstream file("/proc/cpuinfo");
    for (std::string line; std::getline(file, line);) {
        // The first match is enough, as the file repeats the line for each logical processor.
        // Without a colon, npos + 1 wraps to 0 and the whole line is kept.
        if (line.starts_with("model name"))
            return std::string(Trim(std::string_view(line).substr(line.find(':') + 1)));
    }
    return {};
}

int GlNumber(GLenum name) {
    // Stays 0 when GL refuses the name, since a failed query writes nothing.
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}

std::string GlText(GLenum name) {
    const GLubyte* text = glGetString(name);
    // glGetString gives null on an error, and a std::string must not be built from that.
    return text ? reinterpret_cast<const char*>(text) : "";
}

int GraphicsMegabytes() {
    constexpr GLenum DedicatedKilobytes = 0x9047;
    return SDL_GL_ExtensionSupported("GL_NVX_gpu_memory_info") ? GlNumber(DedicatedKilobytes) / 1024 : 0;
}

} // namespace

HardwareInfo ReadHardwareInfo() {
    HardwareInfo info{ProcessorType(), SDL_GetCPUCount(), SDL_GetSystemRAM()};
    if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_GL_GetCurrentContext()) {
        info.GraphicsDevice = GlText(GL_RENDERER);
        info.GraphicsVersion = GlText(GL_VERSION);
        info.GraphicsMegabytes = GraphicsMegabytes();
        // Version 3.2 gives 10 * 3 + 2 = 32.
        info.ShaderLevel = 10 * GlNumber(GL_MAJOR_VERSION) + GlNumber(GL_MINOR_VERSION);
        info.MaxTextureSize = GlNumber(GL_MAX_TEXTURE_SIZE);
    }
    return info;
}

std::optional<glm::ivec2> ReadDisplaySize() {
    SDL_DisplayMode mode{};
    if (!SDL_WasInit(SDL_INIT_VIDEO) || SDL_GetCurrentDisplayMode(0, &mode) != 0)
        return std::nullopt;
    return glm::ivec2(mode.w, mode.h);
}

MemoryUse ReadMemoryUse() {
    std::size_t resident = 0, data = 0, skipped = 0;
    // The fields come in a fixed order and count pages, not bytes.
    std::ifstream("/proc/self/statm") >> skipped >> resident >> skipped >> skipped >> skipped >> data;
    const auto pageBytes = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    const struct mallinfo2 heap = mallinfo2();
    // Blocks that the allocator mapped singly are not in uordblks, so hblkhd is added.
    return {heap.uordblks + heap.hblkhd, resident * pageBytes, data * pageBytes};
}

} // namespace zephyrant
