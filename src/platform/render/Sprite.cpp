/*
 * Resolves sprites by full name or by id through the shared SpriteLibrary, and turns their atlas
 * records into bounds and borders around the pivot. An empty sprite gives empty results
 * throughout.
 */
#include "platform/render/Sprite.h"

#include "platform/base/Application.h"
#include "platform/base/ValueText.h"
#include "platform/render/SpriteLibrary.h"

namespace zephyrant {

Sprite Sprite::Find(std::string_view name) {
    return Service<SpriteLibrary>().Find(name);
}

Sprite Sprite::Parse(std::string_view name) {
    if (name.empty())
        return {};
    const Sprite sprite = Find(name);
    if (!sprite)
        ThrowMalformed(name, "a sprite");
    // Finding the name proves only that the index lists it; this also throws if its page is
    // damaged.
    Service<SpriteLibrary>().RequirePage(sprite);
    return sprite;
}

std::string_view Sprite::Name() const {
    return record_ ? std::string_view(record_->Name) : std::string_view();
}

std::string_view Sprite::Id() const {
    // Without a slash, npos + 1 wraps to 0 and the whole name is the id.
    return Name().substr(Name().rfind('/') + 1);
}

Rect Sprite::PixelBounds() const {
    if (!record_)
        return {};
    const atlas::Measures& shape = record_->Shape;
    // Top counts downwards, so its sign turns: Top -10 with Height 30 spans y from -20 to 10.
    return Rect::FromSize({shape.Left, -shape.Top - shape.Height}, {shape.Width, shape.Height});
}

Rect Sprite::Bounds() const {
    const Rect pixels = PixelBounds();
    return {pixels.Min / PixelsPerUnit, pixels.Max / PixelsPerUnit};
}

SpriteBorder Sprite::Border() const {
    if (!record_)
        return {};
    const auto [left, top, right, bottom] = record_->Shape.Border;
    return {left, top, right, bottom};
}

Sprite SpriteSheet::Find(std::string_view id) const {
    const auto namesakes = Service<SpriteLibrary>().WithId(id);
    // Paths are the outer loop so that the earliest wins; the slash test keeps "Items" from
    // matching "ItemsOld/Sword".
    for (const std::string_view path : Split(paths_, ";"))
        for (const Sprite sprite : namesakes)
            if (sprite.Name().starts_with(path) && sprite.Name().substr(path.size()).starts_with('/'))
                return sprite;
    return {};
}

} // namespace zephyrant
