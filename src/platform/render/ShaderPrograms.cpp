#include "platform/render/ShaderPrograms.h"

#include "platform/base/Application.h"
#include "platform/base/DataFiles.h"
#include "platform/base/DataNode.h"

#include <GLES3/gl3.h>
#include <optional>
#include <set>

namespace zephyrant {
namespace {

using InfoLog = std::array<char, 1024>;

/// A compiler tells each fault on a line of its own; the first is the one to fix first.
std::string_view FirstLine(std::string_view log) {
    return Trim(log.substr(0, log.find('\n')));
}

/// The caller deletes the shader, which lives on in the programs that it is attached to.
GLuint Compile(GLenum stage, const std::string& file, std::string_view defines) {
    const auto body = ReadDataFile(file);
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

GlObject Link(std::string_view vertex, std::string_view fragment, std::string_view defines,
              ShaderPrograms::CompiledShaders& shaders) {
    GlObject program(GlObject::Kind::Program);
    const std::string vertexFile = fmt::format("shaders/{}.vert", vertex);
    const std::string fragmentFile = fmt::format("shaders/{}.frag", fragment);
    glAttachShader(program.Name(), shaders.Get(GL_VERTEX_SHADER, vertexFile, defines));
    glAttachShader(program.Name(), shaders.Get(GL_FRAGMENT_SHADER, fragmentFile, defines));
    glLinkProgram(program.Name());
    GLint linked = 0;
    glGetProgramiv(program.Name(), GL_LINK_STATUS, &linked);
    if (!linked) {
        InfoLog log{};
        glGetProgramInfoLog(program.Name(), log.size(), nullptr, log.data());
        // The linker tells which stage it failed on where it can; otherwise both files are named.
        const std::string_view fault = FirstLine(log.data());
        const std::string files = fault.find("vertex") != std::string_view::npos ? vertexFile
                                  : fault.find("fragment") != std::string_view::npos
                                      ? fragmentFile
                                      : vertexFile + " with " + fragmentFile;
        throw DataError(fmt::format("{}: {}", files, fault));
    }
    return program;
}

struct NeededProgram {
    std::string Vertex;
    std::string Fragment;
    std::string Defines;

    auto operator<=>(const NeededProgram&) const = default;
};

/// The programs that code draws with, noted at static initialisation, and those that the data read in the running
/// game names, which go with it: a material of one run is not looked for in the next.
struct NeededPrograms {
    std::set<NeededProgram> Programs;

    static std::set<NeededProgram>& ByCode() {
        static std::set<NeededProgram> needed;
        return needed;
    }
    static std::set<NeededProgram>& Now() {
        return Application::Exists() ? Service<NeededPrograms>().Programs : ByCode();
    }
};

std::string KeyOf(std::string_view vertex, std::string_view fragment, std::string_view defines) {
    return fmt::format("{} {} {}", vertex, fragment, defines);
}

} // namespace

void ShaderPrograms::Need(std::string vertex, std::string fragment, std::string defines) {
    NeededPrograms::Now().insert({std::move(vertex), std::move(fragment), std::move(defines)});
}

ShaderPrograms::CompiledShaders::CompiledShaders(Event<const std::string&>& compiled) : compiled_(compiled) {}

ShaderPrograms::CompiledShaders::~CompiledShaders() {
    // Each lives on in the programs that it is attached to.
    for (const auto& [key, shader] : shaders_)
        glDeleteShader(shader);
}

unsigned ShaderPrograms::CompiledShaders::Get(unsigned stage, const std::string& file, std::string_view defines) {
    const std::string key = fmt::format("{} {}", file, defines);
    if (const auto found = shaders_.find(key); found != shaders_.end())
        return found->second;
    compiled_.Raise(key);
    return shaders_.emplace(key, Compile(stage, file, defines)).first->second;
}

void ShaderPrograms::CompileAll() {
    // Programs share a stage with the same file and defines, such as the vertex shader of every material.
    CompiledShaders shaders(Compiled);
    for (const auto* needed : {&NeededPrograms::ByCode(), &Service<NeededPrograms>().Programs})
        for (const auto& [vertex, fragment, defines] : *needed)
            if (const std::string key = KeyOf(vertex, fragment, defines); !programs_.contains(key))
                Make(key, vertex, fragment, defines, shaders);
}

bool ShaderPrograms::Exists(std::string_view fragmentShader) {
    return std::filesystem::exists(DataPath(fmt::format("shaders/{}.frag", fragmentShader)));
}

unsigned ShaderPrograms::Use(std::string_view vertex, std::string_view fragment, std::string_view defines) {
    const std::string key = KeyOf(vertex, fragment, defines);
    const auto found = programs_.find(key);
    std::optional<CompiledShaders> shaders;
    const GlObject& program =
        found != programs_.end() ? found->second : Make(key, vertex, fragment, defines, shaders.emplace(Compiled));
    if (program.Name() != 0)
        glUseProgram(program.Name());
    return program.Name();
}

GlObject& ShaderPrograms::Make(const std::string& key, std::string_view vertex, std::string_view fragment,
                               std::string_view defines, CompiledShaders& shaders) {
    // A program that failed is kept as none, so that its fault is told once rather than in every frame.
    GlObject& program = programs_.emplace(key, GlObject()).first->second;
    Linked.Raise(key);
    program = Link(vertex, fragment, defines, shaders);
    return program;
}

} // namespace zephyrant
