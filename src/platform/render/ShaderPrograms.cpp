#include "platform/render/ShaderPrograms.h"

#include "platform/base/Application.h"
#include "platform/base/DataNode.h"
#include "platform/base/Files.h"

#include <GLES3/gl3.h>

namespace zephyrant {
namespace {

using InfoLog = std::array<char, 1024>;

/// A compiler tells each fault on a line of its own; the first is the one to fix first.
std::string_view FirstLine(std::string_view log) {
    return Trim(log.substr(0, log.find('\n')));
}

/// The caller deletes the shader, which lives on in a program that it is attached to.
GLuint Compile(GLenum stage, const std::string& file, std::string_view defines) {
    const auto body = ReadFile(DataPath(file));
    if (!body)
        throw DataError(file + ": cannot be read");
    const std::string source = fmt::format("#version 300 es\nprecision highp float;\n{}#line 1\n{}", defines, *body);
    const char* text = source.c_str();

    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        InfoLog log{};
        glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
        glDeleteShader(shader);
        throw DataError(fmt::format("{}: {}", file, FirstLine(log.data())));
    }
    return shader;
}

void Attach(GLuint program, GLenum stage, const std::string& file, std::string_view defines) {
    const GLuint shader = Compile(stage, file, defines);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

GlObject Link(std::string_view vertex, std::string_view fragment, std::string_view defines) {
    GlObject program(GlObject::Kind::Program);
    Attach(program.Name(), GL_VERTEX_SHADER, fmt::format("shaders/{}.vert", vertex), defines);
    Attach(program.Name(), GL_FRAGMENT_SHADER, fmt::format("shaders/{}.frag", fragment), defines);
    glLinkProgram(program.Name());
    GLint linked = 0;
    glGetProgramiv(program.Name(), GL_LINK_STATUS, &linked);
    if (!linked) {
        InfoLog log{};
        glGetProgramInfoLog(program.Name(), log.size(), nullptr, log.data());
        throw DataError(fmt::format("shaders/{}.frag: {}", fragment, FirstLine(log.data())));
    }
    return program;
}

} // namespace

void ShaderPrograms::CompileAll() {
    // As a material's first pass: a material always says which pass it draws.
    for (const auto& [extension, stage] : {std::pair(".vert", GL_VERTEX_SHADER), {".frag", GL_FRAGMENT_SHADER}})
        for (const std::string& name : ListFiles(DataPath("shaders"), extension))
            glDeleteShader(Compile(stage, fmt::format("shaders/{}{}", name, extension), "#define PASS 0\n"));
}

bool ShaderPrograms::Exists(std::string_view fragmentShader) {
    return std::filesystem::exists(DataPath(fmt::format("shaders/{}.frag", fragmentShader)));
}

unsigned ShaderPrograms::Use(std::string_view vertex, std::string_view fragment, std::string_view defines) {
    const std::string key = fmt::format("{} {} {}", vertex, fragment, defines);
    auto found = programs_.find(key);
    if (found == programs_.end()) {
        // A program that failed is kept as none, so that its fault is told once rather than in every frame.
        found = programs_.emplace(key, GlObject()).first;
        found->second = Link(vertex, fragment, defines);
    }
    if (found->second.Name() != 0)
        glUseProgram(found->second.Name());
    return found->second.Name();
}

} // namespace zephyrant
