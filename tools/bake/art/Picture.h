#pragma once

#include "platform/render/AtlasFormat.h"

#include <algorithm>

namespace zephyrant::bake {

/// Premultiplied texels, top row first.
struct Picture {
    std::int32_t Width = 0, Height = 0;
    std::vector<atlas::Texel> Texels;

    static Picture Blank(int width, int height) {
        return {width, height, std::vector<atlas::Texel>(static_cast<std::size_t>(width) * height)};
    }

    atlas::Texel& At(int x, int y) { return Texels[static_cast<std::size_t>(y) * Width + x]; }

    /// The nearest texel inside, as a texture that clamps to its edges gives it.
    const atlas::Texel& Clamped(int x, int y) const {
        const auto row = static_cast<std::size_t>(std::clamp(y, 0, Height - 1));
        return Texels[row * Width + std::clamp(x, 0, Width - 1)];
    }

    void Transfer(auto& archive) { archive(Width, Height, Texels); }
};

inline atlas::TexelBox MakeBox(int left, int top, int right, int bottom) {
    return {static_cast<std::uint16_t>(left), static_cast<std::uint16_t>(top), static_cast<std::uint16_t>(right),
            static_cast<std::uint16_t>(bottom)};
}

/// A sprite that is drawn and cut into patches but has no place on a page yet.
struct LooseSprite {
    atlas::SpriteRecord Record;
    Picture Image;

    void Transfer(auto& archive) { archive(Record, Image); }
};

} // namespace zephyrant::bake
