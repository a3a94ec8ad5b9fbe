#pragma once

#include "platform/base/Strings.h"
#include "platform/render/AtlasFormat.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"

#include <optional>
#include <span>

namespace zephyrant {

/// The index of all baked sprites, and the atlas pages that are in use. A page is loaded when it is first drawn from
/// and freed when it has not been for a while.
class SpriteLibrary {
public:
    /// Drawn frames that an unused page outlasts.
    static constexpr int PageLifetime = 300;

    /// For a program that draws: pages are unpacked on other threads as soon as something that shows one of their
    /// sprites is switched on, so that a scene's art is ready by its first frame.
    bool UnpacksAhead = false;

    /// Throws DataError when the index is damaged. Without an index there are no sprites.
    SpriteLibrary();
    ~SpriteLibrary();

    Sprite Find(std::string_view name) const;
    /// Throws DataError unless the sprite's page is there and whole, without unpacking it; each page is looked at once.
    void RequirePage(Sprite sprite);
    std::span<const Sprite> WithId(std::string_view id) const;

    /// Where the sprite lies on its page, from its bottom left corner to its top right.
    Rect UvOf(Sprite sprite) const;
    /// Starts unpacking the sprite's page if `UnpacksAhead` and it is not loaded yet. An unpacked page that is not
    /// drawn within `PageLifetime` frames is let go.
    void UnpackAhead(Sprite sprite);
    /// Needs a window. Good until the next AgePages.
    const Texture& PageOf(Sprite sprite);
    /// Called after each drawn frame.
    void AgePages();
    int LoadedPageCount() const;

private:
    class Unpacking;

    struct Page {
        std::optional<Texture> Loaded;
        /// Unpacked ahead and not drawn yet.
        std::unique_ptr<Unpacking> Ahead;
        int IdleFrames = 0;
        bool IsKnownWhole = false;
    };

    atlas::Index index_;
    StringMap<Sprite> byName_;
    StringMap<std::vector<Sprite>> byId_;
    std::vector<Page> pages_;
    int lastPageCount_ = 0;
};

} // namespace zephyrant
