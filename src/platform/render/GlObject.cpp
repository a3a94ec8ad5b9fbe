/*
 * Creates and deletes the OpenGL object that matches the kind, with the name 0 standing for no
 * object.
 */
#include "platform/render/GlObject.h"

#include <GLES3/gl3.h>
#include <SDL.h>

namespace zephyrant {

GlObject::GlObject(Kind kind) : kind_(kind) {
    switch (kind) {
    case Kind::Texture:
        glGenTextures(1, &name_);
        break;
    case Kind::Framebuffer:
        glGenFramebuffers(1, &name_);
        break;
    case Kind::Buffer:
        glGenBuffers(1, &name_);
        break;
    case Kind::VertexArray:
        glGenVertexArrays(1, &name_);
        break;
    case Kind::Program:
        name_ = glCreateProgram();
        break;
    }
}

// Swapping hands the old object to `other`, whose destructor frees it, and makes self-assignment
// harmless.
GlObject& GlObject::operator=(GlObject&& other) noexcept {
    std::swap(kind_, other.kind_);
    std::swap(name_, other.name_);
    return *this;
}

GlObject::~GlObject() {
    // Without a current context there is nothing to delete from. A moved-from object has the name
    // 0 and stops here too.
    if (name_ == 0 || !SDL_GL_GetCurrentContext())
        return;
    switch (kind_) {
    case Kind::Texture:
        glDeleteTextures(1, &name_);
        break;
    case Kind::Framebuffer:
        glDeleteFramebuffers(1, &name_);
        break;
    case Kind::Buffer:
        glDeleteBuffers(1, &name_);
        break;
    case Kind::VertexArray:
        glDeleteVertexArrays(1, &name_);
        break;
    case Kind::Program:
        glDeleteProgram(name_);
        break;
    }
}

} // namespace zephyrant
