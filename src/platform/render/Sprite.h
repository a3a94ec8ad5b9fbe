#pragma once

#include "platform/base/Math.h"

#include <string>
#include <string_view>

namespace zephyrant {

namespace atlas {
struct SpriteRecord;
}

/// Drawing pixels in one world unit.
inline constexpr float PixelsPerUnit = 64;

/// The edges that keep their size when a sprite is nine-sliced, in drawing pixels.
struct SpriteBorder {
    float Left = 0, Top = 0, Right = 0, Bottom = 0;

    bool operator==(const SpriteBorder&) const = default;
};

/// One baked picture, or none. As cheap as a pointer, good until the application ends, and usable without a window.
/// An empty sprite has no name and no size, and draws nothing.
class Sprite {
public:
    Sprite() = default;
    explicit Sprite(const atlas::SpriteRecord* record) : record_(record) {}

    /// By "Folder/Sheet/Id"; empty when there is none.
    static Sprite Find(std::string_view name);
    /// As Find, but any name other than "" must exist. Throws std::invalid_argument.
    static Sprite Parse(std::string_view name);

    explicit operator bool() const { return record_ != nullptr; }
    bool operator==(const Sprite&) const = default;

    std::string_view Name() const;
    /// The last part of the name.
    std::string_view Id() const;

    /// Around the pivot, y up, in drawing pixels.
    Rect PixelBounds() const;
    Vec2 PixelSize() const { return PixelBounds().Size(); }
    /// Around the pivot, y up, in world units.
    Rect Bounds() const;
    Vec2 Size() const { return Bounds().Size(); }
    SpriteBorder Border() const;

    const atlas::SpriteRecord* Record() const { return record_; }

private:
    const atlas::SpriteRecord* record_ = nullptr;
};

/// Sprites found by their id alone, among those of some sheets or folders of sheets: "Items; Hero/Body".
class SpriteSheet {
public:
    SpriteSheet() = default;
    explicit SpriteSheet(std::string_view paths) : paths_(paths) {}
    static SpriteSheet Parse(std::string_view paths) { return SpriteSheet(paths); }

    /// Empty when there is none. Of several, the one below the earliest path.
    Sprite Find(std::string_view id) const;

    bool operator==(const SpriteSheet&) const = default;

private:
    std::string paths_;
};

} // namespace zephyrant
