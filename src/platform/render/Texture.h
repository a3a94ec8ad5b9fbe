#pragma once

#include "platform/render/GlObject.h"

#include <optional>

namespace zephyrant {

enum class TextureFormat {
    Color,    ///< Four bytes a texel, premultiplied.
    Coverage, ///< One byte a texel, read as white of that opacity.
};

/// A filtered picture on the graphics device, clamped at its edges. Needs a window.
class Texture {
public:
    Texture(int width, int height, TextureFormat format);

    /// Texels on a side of the largest texture that the graphics device holds; nothing without a window.
    static std::optional<int> LargestSide();

    int Width() const { return width_; }
    int Height() const { return height_; }
    unsigned Name() const { return object_.Name(); }

    /// Replaces a box of texels with tightly packed rows.
    void Write(int x, int y, int width, int height, const void* texels);

private:
    GlObject object_{GlObject::Kind::Texture};
    int width_;
    int height_;
    TextureFormat format_;
};

} // namespace zephyrant
