/*
 * Packs sprites onto pages in rounds: each round lays out all waiting sprites at many page widths,
 * keeps the best layout, stamps its sprites onto a new page and passes the rest to the next round.
 * A box's id is its sprite's index and stays the same through the rounds, which is how a placed
 * box finds its sprite again.
 */
#include "Packing.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

namespace zephyrant::bake {
namespace {

constexpr int Frame = 1;       // texels around each sprite
constexpr int PageSide = 4096; // texels, at most
constexpr int WidthStep = 128; // texels between the page widths that are tried

struct Layout {
    std::vector<stbrp_rect> Placed, Left;
    int Width = 0, Height = 0;

    /// Fewer sprites left over wins, then the smaller page.
    auto Cost() const { return std::pair(Left.size(), Width * Height); }
};

Layout LayOut(std::vector<stbrp_rect> boxes, int width) {
    // With as many nodes as the page is wide, stb_rect_pack can place boxes at any texel and need
    // not round their widths up.
    std::vector<stbrp_node> nodes(width);
    stbrp_context context;
    stbrp_init_target(&context, width, PageSide, nodes.data(), width);
    stbrp_pack_rects(&context, boxes.data(), static_cast<int>(boxes.size()));

    Layout layout;
    for (const auto& box : boxes) {
        (box.was_packed != 0 ? layout.Placed : layout.Left).push_back(box);
        if (box.was_packed == 0)
            continue;
        // The page shrinks to what is used: boxes that reach texel 900 of a width of 1024 give a
        // page 900 wide.
        layout.Width = std::max(layout.Width, box.x + box.w);
        layout.Height = std::max(layout.Height, box.y + box.h);
    }
    return layout;
}

Layout BestLayout(const std::vector<stbrp_rect>& boxes) {
    // The full width comes first and the loop tries 128 to 3968, so 32 layouts are compared.
    Layout best = LayOut(boxes, PageSide);
    for (int width = WidthStep; width < PageSide; width += WidthStep) {
        if (Layout other = LayOut(boxes, width); other.Cost() < best.Cost())
            best = std::move(other);
    }
    return best;
}

void Stamp(const Picture& image, Picture& page, atlas::TexelBox place) {
    // Runs one texel past each side of the image, where Clamped repeats the nearest edge texel.
    // The box was enlarged by the same frame, so this stays on the page.
    for (int y = -Frame; y < image.Height + Frame; ++y) {
        for (int x = -Frame; x < image.Width + Frame; ++x) {
            page.At(place.Left + x, place.Top + y) = image.Clamped(x, y);
        }
    }
}

} // namespace

std::vector<Picture> PackPages(std::vector<LooseSprite>& sprites) {
    std::vector<stbrp_rect> waiting;
    for (const auto& sprite : sprites) {
        stbrp_rect box{};
        box.id = static_cast<int>(waiting.size());
        box.w = sprite.Image.Width + 2 * Frame;
        box.h = sprite.Image.Height + 2 * Frame;
        waiting.push_back(box);
    }

    std::vector<Picture> pages;
    while (!waiting.empty()) {
        Layout layout = BestLayout(waiting);
        auto page = Picture::Blank(layout.Width, layout.Height);
        for (const auto& box : layout.Placed) {
            auto& sprite = sprites[box.id];
            sprite.Record.Page = static_cast<std::uint32_t>(pages.size());
            // The place leaves out the frame: a sprite of 30 by 20 has a box of 32 by 22, and at
            // the page's corner its place runs from 1, 1 to 31, 21.
            sprite.Record.Place = MakeBox(box.x + Frame, box.y + Frame, box.x + box.w - Frame, box.y + box.h - Frame);
            Stamp(sprite.Image, page, sprite.Record.Place);
        }
        pages.push_back(std::move(page));
        waiting = std::move(layout.Left);
    }
    return pages;
}

} // namespace zephyrant::bake
