/*
 * Allocates a fixed, single-level texture in the constructor and fills it box by box through
 * Write. Both bind the texture and leave it bound to GL_TEXTURE_2D, so a caller's earlier binding
 * there is lost.
 */
#include "platform/render/Texture.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <initializer_list>

namespace zephyrant {

Texture::Texture(int width, int height, TextureFormat format) : width_(width), height_(height), format_(format) {
    glBindTexture(GL_TEXTURE_2D, Name());
    glTexStorage2D(GL_TEXTURE_2D, 1, format == TextureFormat::Color ? GL_RGBA8 : GL_R8, width, height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // A one-channel texel samples as (r, 0, 0, 1). With the other channels pointed at red, a
    // coverage byte of 128 reads as 128 in all four: premultiplied white at about half opacity.
    if (format == TextureFormat::Coverage)
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
}

std::optional<int> Texture::LargestSide() {
    if (!SDL_WasInit(SDL_INIT_VIDEO) || !SDL_GL_GetCurrentContext())
        return std::nullopt;
    GLint side = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &side);
    return side;
}

void Texture::Write(int x, int y, int width, int height, const void* texels) {
    glBindTexture(GL_TEXTURE_2D, Name());
    // GL otherwise expects rows to start on four-byte boundaries, and would step 8 bytes for a
    // coverage row of 5.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, format_ == TextureFormat::Color ? GL_RGBA : GL_RED,
                    GL_UNSIGNED_BYTE, texels);
}

} // namespace zephyrant
