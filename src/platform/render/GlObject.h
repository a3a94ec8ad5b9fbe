#pragma once

#include <utility>

namespace zephyrant {

/// Owns one OpenGL object. It may outlive the window, which takes all objects with it.
class GlObject {
public:
    enum class Kind { Texture, Framebuffer, Buffer, VertexArray, Program };

    GlObject() = default;
    /// Needs a window.
    explicit GlObject(Kind kind);
    GlObject(GlObject&& other) noexcept : kind_(other.kind_), name_(std::exchange(other.name_, 0)) {}
    GlObject& operator=(GlObject&& other) noexcept;
    ~GlObject();

    /// 0 for none.
    unsigned Name() const { return name_; }

private:
    Kind kind_ = Kind::Texture;
    unsigned name_ = 0;
};

} // namespace zephyrant
