#pragma once

#include "platform/render/Sprite.h"

#include <map>
#include <optional>
#include <set>
#include <variant>

namespace zephyrant {

class RenderTarget;
class Texture;

/// A fragment shader for whole pictures, data/shaders/<name>.frag, or none.
struct Shader {
    std::string Name;

    /// None for ""; throws for an unknown name.
    static Shader Parse(std::string_view name);
    explicit operator bool() const { return !Name.empty(); }
};

/// A shader with values for its uniforms ("properties") and its `#define`s ("keywords"). Its passes are told apart by
/// `PASS`. A copy is independent. Only drawing needs a window.
class Material {
public:
    /// A sprite is bound as its atlas page, with its corners there in the vec4 "<name>_Rect". A texture is not owned
    /// and must be there whenever the material is drawn.
    using Value = std::variant<float, Vec4, Sprite, const Texture*>;

    Material() = default;
    explicit Material(Shader shader) : shader_(std::move(shader)) {}
    /// "Materials/<Name>" is data/materials/<Name>.xml. Empty when there is none; throws DataError for a faulty one.
    static Material Find(std::string_view name);
    /// Empty for ""; throws for an unknown name.
    static Material Parse(std::string_view name);
    explicit operator bool() const { return static_cast<bool>(shader_); }

    void Set(const std::string& property, Value value) { properties_[property] = value; }
    void Unset(const std::string& property) { properties_.erase(property); }
    /// Throws unless the property holds a T.
    template <class T>
    T Get(const std::string& property) const {
        return std::get<T>(properties_.at(property));
    }

    void SetKeyword(const std::string& keyword, bool on);

    /// Replaces every pixel of the bound target. The shader reads `source` as "_MainTex" at `uv`; "_MainTex_TexelSize"
    /// is the size of one of its texels. False when the shader cannot be made and nothing was drawn (it throws the
    /// first time, see ShaderPrograms::Use).
    bool Draw(const Texture* source = nullptr, int pass = 0) const;

private:
    Shader shader_;
    std::map<std::string, Value> properties_;
    std::set<std::string> keywords_;
};

/// Draws `source` over all of `destination` through a pass of the material, or unchanged if the material is empty or
/// its shader cannot be made; in the last case it throws the first time instead, and the camera passes the picture on
/// unchanged for the whole of the effect.
void Blit(const RenderTarget& source, RenderTarget& destination, const Material& material = {}, int pass = 0);

} // namespace zephyrant
