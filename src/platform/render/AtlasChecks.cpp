/*
 * Holds a decoded atlas index against the limits in the header and against itself. CheckIndex goes
 * through the pages before the sprites, because a sprite's place is measured against its page, and
 * the sprite's patches against its place. Every check throws at the first entry that does not
 * hold, and CheckIndex adds the sprite's name to the message. CanHold stands apart, since it needs
 * the size of a page's file, which the index does not record.
 */
#include "platform/render/AtlasChecks.h"

#include "platform/base/DataLimits.h"
#include "platform/render/Sprite.h"

#include <fmt/format.h>

#include <cmath>

namespace zephyrant {
namespace {

/// The width of the world in drawing pixels, which no sprite's measures exceed.
constexpr float WorldPixels = 2 * WorldExtent * PixelsPerUnit;

std::string Describe(const atlas::TexelBox& box) {
    return fmt::format("{} to {} across, {} to {} down", box.Left, box.Right, box.Top, box.Bottom);
}

/// Throws unless the box encloses a texel and lies within a box of that size.
void RequireWithin(const atlas::TexelBox& box, int width, int height, std::string_view what, std::string_view within) {
    // Edges are unsigned, so none lies below zero and only the far ones need comparing with the
    // size. Far edges are excluded: 0 to 64 fits a width of 64, while 64 to 64 encloses nothing
    // and is refused.
    if (box.Left >= box.Right || box.Top >= box.Bottom || box.Right > width || box.Bottom > height)
        throw std::runtime_error(
            fmt::format("{}, {}, does not lie within {}, {} by {} texels", what, Describe(box), within, width, height));
}

void CheckMeasures(const atlas::SpriteRecord& sprite) {
    const atlas::Measures& shape = sprite.Shape;
    const float numbers[] = {shape.Left,      shape.Top,       shape.Width,     shape.Height,
                             shape.Border[0], shape.Border[1], shape.Border[2], shape.Border[3]};
    // NaN compares false with everything, so the range test alone would let it pass, as would the
    // comparisons further down.
    for (const float number : numbers)
        if (!std::isfinite(number) || std::abs(number) > WorldPixels)
            throw std::runtime_error(fmt::format("its measures ({}) are not all numbers from -{} to {} pixels",
                                                 fmt::join(numbers, ", "), WorldPixels, WorldPixels));
    // Allows a factor of MostSpriteScale either way: 160 texels may stand for 10 to 2560 pixels.
    // The floor of one pixel matters for small places, as 8 texels would otherwise allow half a
    // pixel.
    const auto near = [](float pixels, int texels) {
        return pixels >= 1 && pixels * MostSpriteScale >= static_cast<float>(texels) &&
               pixels <= static_cast<float>(texels) * MostSpriteScale;
    };
    if (!near(shape.Width, sprite.Place.Width()) || !near(shape.Height, sprite.Place.Height()))
        throw std::runtime_error(fmt::format("its measures, {} by {} pixels, are less than a pixel or not within {} "
                                             "times its place, {} by {} texels",
                                             shape.Width, shape.Height, MostSpriteScale, sprite.Place.Width(),
                                             sprite.Place.Height()));
    const auto [left, top, right, bottom] = shape.Border;
    // Opposite borders may meet but not overlap: of a width of 100, 50 and 50 pass, 60 and 50 do
    // not.
    if (std::min({left, top, right, bottom}) < 0 || left + right > shape.Width || top + bottom > shape.Height)
        throw std::runtime_error(fmt::format("its border ({}, {}, {}, {}) is not within its {} by {} pixels", left, top,
                                             right, bottom, shape.Width, shape.Height));
}

void CheckSprite(const atlas::SpriteRecord& sprite, const std::vector<atlas::PageRecord>& pages) {
    // Must come before the page is looked up, as indexing the vector checks nothing itself.
    if (sprite.Page >= pages.size())
        throw std::runtime_error(
            fmt::format("it is on page {}, where the index has {} page(s)", sprite.Page, pages.size()));
    const atlas::PageRecord& page = pages[sprite.Page];
    RequireWithin(sprite.Place, page.Width, page.Height, "its place", "its page " + page.File);
    // Patches count from the corner of the place, so from here on boxes are held against its size,
    // not the page's.
    const int width = sprite.Place.Width(), height = sprite.Place.Height();
    for (const atlas::SmoothPatch& patch : sprite.Smooth) {
        RequireWithin(patch.Box, width, height, "a smooth patch", "its place");
        for (const atlas::Texel& corner : patch.Corners)
            if (std::max({corner[0], corner[1], corner[2]}) > corner[3])
                throw std::runtime_error(
                    fmt::format("a smooth patch, {}, has a corner of more colour than opacity", Describe(patch.Box)));
    }
    for (const auto* boxes : {&sprite.Detailed, &sprite.Solid})
        for (const atlas::TexelBox& box : *boxes)
            RequireWithin(box, width, height, boxes == &sprite.Solid ? "a solid patch" : "a detailed patch",
                          "its place");
    CheckMeasures(sprite);
}

} // namespace

void CheckIndex(const atlas::Index& index) {
    for (std::size_t i = 0; i < index.Pages.size(); ++i) {
        const atlas::PageRecord& page = index.Pages[i];
        // A page lies beside its index: a name that climbs out of the folder or into another would read what is not
        // a page of this index.
        if (page.File.empty() || page.File == "." || page.File == ".." ||
            page.File.find_first_of(std::string_view("/\\\0", 3)) != std::string::npos)
            throw std::runtime_error(
                fmt::format("page {}, \"{}\": a page is named by a file beside its index", i, page.File));
        // The sides are signed, so the lower limit turns away negative ones as well as zero.
        if (std::min(page.Width, page.Height) < 1 || std::max(page.Width, page.Height) > MostPageSide)
            throw std::runtime_error(fmt::format("page {}, {}: {} by {} texels is not from 1 to {} on a side", i,
                                                 page.File, page.Width, page.Height, MostPageSide));
    }
    for (const atlas::SpriteRecord& sprite : index.Sprites) {
        try {
            CheckSprite(sprite, index.Pages);
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(fmt::format("sprite \"{}\": {}", sprite.Name, error.what()));
        }
    }
}

bool CanHold(std::uintmax_t fileBytes, const atlas::PageRecord& page) {
    // Each side is widened before multiplying, so the product is not worked out in 32 bits. A page
    // of 2048 by 2048 takes 16,777,216 bytes, so its file needs at least 65,536.
    const auto texelBytes =
        static_cast<std::uintmax_t>(page.Width) * static_cast<std::uintmax_t>(page.Height) * sizeof(atlas::Texel);
    return texelBytes <= fileBytes * MostPageExpansion;
}

} // namespace zephyrant
