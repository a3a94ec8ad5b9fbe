#pragma once

#include "platform/base/Event.h"
#include "platform/base/Strings.h"
#include "platform/render/GlObject.h"

namespace zephyrant {

/// Compiles the files of data/shaders on first use and keeps the programs. Needs a window.
class ShaderPrograms {
public:
    static bool Exists(std::string_view fragmentShader);

    /// Notes a program that the game draws with, for CompileAll: at static initialisation, one that code draws with in
    /// every run; in a running game, one that its data names.
    static void Need(std::string vertex, std::string fragment, std::string defines = {});
    /// Makes each program that has been noted as needed and keeps it for Use, so that a shader that is missing or
    /// cannot be compiled or linked stops the start rather than failing whenever it is drawn with. Throws DataError
    /// with the file and the compiler's message.
    void CompileAll();

    /// Makes `vertex`.vert with `fragment`.frag current, `defines` placed before both, and returns the program's name.
    /// The first time a program cannot be made, throws DataError with the compiler's message; after that gives 0, with
    /// which the caller draws nothing.
    unsigned Use(std::string_view vertex, std::string_view fragment, std::string_view defines = {});

    /// With "<vertex> <fragment> <defines>", each time a program is linked.
    Event<const std::string&> Linked;
    /// With "shaders/<file>.vert <defines>" or ".frag", each time a shader is compiled.
    Event<const std::string&> Compiled;

    /// The shaders of programs that are linked together, so that each file with its defines is compiled once. They are
    /// deleted with this: the programs that they are attached to keep them.
    class CompiledShaders {
    public:
        explicit CompiledShaders(Event<const std::string&>& compiled);
        CompiledShaders(const CompiledShaders&) = delete;
        CompiledShaders& operator=(const CompiledShaders&) = delete;
        ~CompiledShaders();

        /// Compiles the file, `defines` placed before it, at its first call. Throws DataError with the compiler's
        /// message.
        unsigned Get(unsigned stage, const std::string& file, std::string_view defines);

    private:
        Event<const std::string&>& compiled_;
        StringMap<unsigned> shaders_;
    };

private:
    /// Links the program of that key into programs_, where a failure leaves an empty one.
    GlObject& Make(const std::string& key, std::string_view vertex, std::string_view fragment, std::string_view defines,
                   CompiledShaders& shaders);

    /// An empty one for a program that could not be made.
    StringMap<GlObject> programs_;
};

} // namespace zephyrant
