#pragma once

#include "platform/base/Strings.h"
#include "platform/render/GlObject.h"

namespace zephyrant {

/// Compiles the files of data/shaders on first use and keeps the programs. Needs a window.
class ShaderPrograms {
public:
    static bool Exists(std::string_view fragmentShader);

    /// Makes `vertex`.vert with `fragment`.frag current, `defines` placed before both, and returns the program's name.
    /// Throws DataError with the compiler's message.
    unsigned Use(std::string_view vertex, std::string_view fragment, std::string_view defines = {});

private:
    StringMap<GlObject> programs_;
};

} // namespace zephyrant
