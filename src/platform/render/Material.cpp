/*
 * Loads materials from XML and draws whole pictures with their shaders. Parsing a shader registers
 * the program it needs, so that Draw can later ask for the same program by shader names and
 * defines. Draw then hands over the source and the properties and covers the bound target with one
 * triangle. Blit adds the target and a plain copy for when there is no usable material.
 */
#include "platform/render/Material.h"

#include "platform/base/Application.h"
#include "platform/base/DataNode.h"
#include "platform/base/NeededData.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/Screen.h"
#include "platform/render/ShaderPrograms.h"
#include "platform/render/SpriteLibrary.h"

#include <GLES3/gl3.h>

namespace zephyrant {
namespace {

// The name of the element picks the type. Color is tested last, so RequireName meets whatever name
// matched none of the others. It is stored as a Vec4, and Get must ask for that type.
Material::Value ReadValue(const DataNode& node) {
    node.AllowOnly({"name", "value"});
    if (node.Name == "Float")
        return node.Get<float>("value");
    if (node.Name == "Vector")
        return node.Get<Vec4>("value");
    if (node.Name == "Sprite")
        return node.Get<Sprite>("value");
    node.RequireName("Color");
    const auto color = node.Get<Color>("value");
    return Vec4(color.R, color.G, color.B, color.A);
}

/// Hands property values to the current program.
class Uniforms {
public:
    explicit Uniforms(GLuint program) : program_(program) {}

    void Send(const std::string& name, float value) const { glUniform1f(Location(name), value); }
    void Send(const std::string& name, Vec4 value) const { glUniform4fv(Location(name), 1, &value.x); }

    void Send(const std::string& name, Sprite sprite) {
        if (!sprite)
            return;
        auto& library = Service<SpriteLibrary>();
        // Binds the page the sprite lies on; the rectangle sent below lets the shader find the
        // sprite within it.
        Send(name, &library.PageOf(sprite));
        const Rect uv = library.UvOf(sprite);
        Send(name + "_Rect", Vec4(uv.Min, uv.Max));
    }

    void Send(const std::string& name, const Texture* texture) {
        if (!texture)
            return;
        // Unit 0 is left to the batcher and to pages that are loaded meanwhile.
        glActiveTexture(GL_TEXTURE0 + ++unit_);
        glBindTexture(GL_TEXTURE_2D, texture->Name());
        glActiveTexture(GL_TEXTURE0);
        glUniform1i(Location(name), unit_);
        // A texture of 200 by 100 gives 0.005 and 0.01.
        const Vec2 texel = 1.0f / Vec2(texture->Width(), texture->Height());
        glUniform2f(Location(name + "_TexelSize"), texel.x, texel.y);
    }

private:
    // Gives -1 for a name the program does not use, and OpenGL ignores values sent there. A
    // material may thus hold properties its shader lacks.
    GLint Location(const std::string& name) const { return glGetUniformLocation(program_, name.c_str()); }

    GLuint program_;
    GLint unit_ = 0;
};

constexpr std::string_view Group = "Materials/";

/// Of a name in the group.
std::string MaterialFile(std::string_view name) {
    // "Materials/Glow" gives "materials/Glow.xml". The caller must have checked the prefix.
    return fmt::format("materials/{}.xml", name.substr(Group.size()));
}
constexpr std::string_view PictureVertexShader = "Picture";
constexpr std::string_view CopyShader = "Copy";

// Parse and Draw both build their defines with this, so the text of the first pass is the same in
// both.
std::string PassDefine(int pass) {
    return fmt::format("#define PASS {}\n", pass);
}

// Blit falls back on this shader, so it is asked for even if no material names it.
const bool CopyIsNeeded = NeededData::Add([] { Shader::Parse(CopyShader); });

} // namespace

Shader Shader::Parse(std::string_view name) {
    if (name.empty())
        return {};
    if (!ShaderPrograms::Exists(name))
        ThrowMissing(name, "a shader", fmt::format("shaders/{}.frag", name));
    // As a material's first pass: a material always says which pass it draws.
    ShaderPrograms::Need(std::string(PictureVertexShader), std::string(name), PassDefine(0));
    return {std::string(name)};
}

Material Material::Find(std::string_view name) {
    if (!name.starts_with(Group))
        return {};
    const std::string file = MaterialFile(name);
    if (!std::filesystem::exists(DataPath(file)))
        return {};

    const DataNode root = DataNode::Load(file);
    root.RequireName("Material");
    root.AllowOnly({"shader"});
    Material material(root.Get<Shader>("shader"));
    // A property given twice keeps its last value.
    for (const DataNode& property : root.Children)
        material.Set(property.Get("name"), ReadValue(property));
    return material;
}

Material Material::Parse(std::string_view name) {
    Material material = Find(name);
    // Find returns the same empty material for several reasons, so the name is looked at again:
    // within the group it is missing, and any other text but "" is malformed.
    if (!material && name.starts_with(Group))
        ThrowMissing(name, "a material", MaterialFile(name));
    if (!material && !name.empty())
        ThrowMalformed(name, "a material");
    return material;
}

void Material::SetKeyword(const std::string& keyword, bool on) {
    if (on)
        keywords_.insert(keyword);
    else
        keywords_.erase(keyword);
}

bool Material::Draw(const Texture* source, int pass) const {
    std::string defines = PassDefine(pass);
    // The set is sorted, so the same keywords give the same text in whatever order they were
    // switched on.
    for (const std::string& keyword : keywords_)
        defines += fmt::format("#define {}\n", keyword);
    const GLuint program = Service<ShaderPrograms>().Use(PictureVertexShader, shader_.Name, defines);
    if (program == 0)
        return false;
    Uniforms uniforms(program);
    // Sent first, so a property called "_MainTex" would replace it.
    uniforms.Send("_MainTex", source);
    for (const auto& property : properties_)
        std::visit([&](auto value) { uniforms.Send(property.first, value); }, property.second);
    // No vertices are supplied here; the vertex shader has to place the three corners itself.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++Service<Screen>().DrawCalls;
    return true;
}

void Blit(const RenderTarget& source, RenderTarget& destination, const Material& material, int pass) {
    // Comes before any drawing, since Draw writes to whichever target is bound.
    destination.Bind();
    const auto copy = [&] { Material(Shader{std::string(CopyShader)}).Draw(&source.Picture()); };
    if (!material) {
        copy();
        return;
    }
    // A shader that throws as it is made is the camera's to pass over, for the whole of the effect.
    if (!material.Draw(&source.Picture(), pass))
        copy();
}

} // namespace zephyrant
