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

    /// Throws DataError when the index is damaged. Without an index there are no sprites.
    SpriteLibrary();

    Sprite Find(std::string_view name) const;
    std::span<const Sprite> WithId(std::string_view id) const;

    /// Where the sprite lies on its page, from its bottom left corner to its top right.
    Rect UvOf(Sprite sprite) const;
    /// Needs a window. Good until the next AgePages.
    const Texture& PageOf(Sprite sprite);
    /// Called after each drawn frame.
    void AgePages();
    int LoadedPageCount() const;

private:
    struct Page {
        std::optional<Texture> Loaded;
        int IdleFrames = 0;
    };

    atlas::Index index_;
    StringMap<Sprite> byName_;
    StringMap<std::vector<Sprite>> byId_;
    std::vector<Page> pages_;
    int lastPageCount_ = 0;
};

} // namespace zephyrant
