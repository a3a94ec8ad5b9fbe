/*
 * Turns the text of an SVG sheet into sprites: pugixml reads the attributes that steer the bake,
 * while librsvg and Cairo paint from the same text. DrawSheet hands the named groups one by one to
 * a Drawing, which settles the area to paint, renders it and trims the clear edges unless the
 * sheet fixes the rectangle. Shapes are kept in SVG pixels relative to the group's pivot and
 * images in texels, with the scale as the link between them. A recolouring sheet has to pass
 * through ResolveSheet first, since the other functions look only at the text they are given.
 */
#include "SvgSheet.h"

#include "Patches.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>
#include <pugixml.hpp>

#include <cmath>
#include <memory>
#include <set>
#include <sstream>

namespace zephyrant::bake {
namespace {

constexpr float DefaultScale = 1.5f; // texels per SVG pixel
constexpr double BlurReach = 64;     // SVG pixels that a filter may paint beyond the outline
constexpr int FaintestInk = 2;       // alpha, of 255; fainter texels are trimmed away
constexpr int LargestSide = 4094;    // texels

// Turns a C library's free function into a deleter type, so that an Owned pointer releases its
// object on every way out, exceptions included.
template <auto Free>
struct Freeing {
    void operator()(auto* object) const { Free(object); }
};
template <class T, auto Free>
using Owned = std::unique_ptr<T, Freeing<Free>>;

// The returned node points into `document`, which must outlive it and everything reached through
// it.
pugi::xml_node ParseRoot(pugi::xml_document& document, const std::string& svg) {
    const auto result = document.load_buffer(svg.data(), svg.size());
    if (!result) {
        // pugixml reports a byte offset; the newlines before it, plus one, give the line that an
        // editor shows.
        const auto line = 1 + std::count(svg.begin(), svg.begin() + result.offset, '\n');
        throw std::runtime_error(fmt::format("line {}: {}", line, result.description()));
    }
    if (!document.child("svg"))
        throw std::runtime_error("the root is not <svg>");
    return document.child("svg");
}

// Reads up to the first thing that is not a number and drops the rest without complaint: "12,8)
// rotate(5)" gives 12 and 8. PivotOf relies on this to stop at the closing bracket.
std::vector<float> ParseNumbers(std::string text) {
    std::replace(text.begin(), text.end(), ',', ' ');
    std::istringstream stream(text);
    std::vector<float> numbers;
    for (float number = 0; stream >> number;)
        numbers.push_back(number);
    return numbers;
}

std::array<float, 4> FourNumbers(pugi::xml_attribute attribute) {
    const auto numbers = ParseNumbers(attribute.value());
    if (numbers.size() != 4) {
        throw std::runtime_error(fmt::format("{} needs four numbers", attribute.name()));
    }
    return {numbers[0], numbers[1], numbers[2], numbers[3]};
}

/// Where the group's origin lies on the sheet.
std::array<float, 2> PivotOf(pugi::xml_node group) {
    constexpr std::string_view Translate = "translate(";
    const std::string transform = group.attribute("transform").value();
    if (!transform.starts_with(Translate))
        return {0, 0};
    auto numbers = ParseNumbers(transform.substr(Translate.size()));
    // SVG takes a missing second number as 0, and so does the resize: "translate(12)" becomes {12,
    // 0}.
    numbers.resize(2);
    return {numbers[0], numbers[1]};
}

/// The box around all ink, with one clear texel on each side so that turned edges stay smooth.
atlas::TexelBox InkBox(const Picture& picture) {
    // The sides start inside out, so the first inked texel sets all four. Right and bottom lie one
    // past the ink: a lone texel at x = 5 gives 5 and 6, and with the margin a box from 4 to 7.
    int left = picture.Width, top = picture.Height, right = 0, bottom = 0;
    for (int y = 0; y < picture.Height; ++y) {
        for (int x = 0; x < picture.Width; ++x) {
            if (picture.Clamped(x, y)[3] < FaintestInk)
                continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = std::max(bottom, y + 1);
        }
    }
    // Any ink would have made `right` at least 1. A blank picture shrinks to a single clear texel,
    // so the image is never empty.
    if (right == 0)
        return MakeBox(0, 0, 1, 1);
    return MakeBox(std::max(left - 1, 0), std::max(top - 1, 0), std::min(right + 1, picture.Width),
                   std::min(bottom + 1, picture.Height));
}

// The box is in texels but the shape is in SVG pixels, hence the divisions: at scale 1.5, cutting
// 96 texels off the left moves Left by 64. Moving the edges with the cut keeps the ink in place
// relative to the pivot.
void Trim(LooseSprite& sprite, float scale) {
    const auto box = InkBox(sprite.Image);
    auto trimmed = Picture::Blank(box.Width(), box.Height());
    for (int y = 0; y < trimmed.Height; ++y) {
        std::copy_n(&sprite.Image.At(box.Left, box.Top + y), trimmed.Width, &trimmed.At(0, y));
    }
    auto& shape = sprite.Record.Shape;
    shape.Left += static_cast<float>(box.Left) / scale;
    shape.Top += static_cast<float>(box.Top) / scale;
    shape.Width = static_cast<float>(trimmed.Width) / scale;
    shape.Height = static_cast<float>(trimmed.Height) / scale;
    sprite.Image = std::move(trimmed);
}

class Drawing {
public:
    Drawing(const std::string& svg, pugi::xml_node root) {
        GError* error = nullptr;
        handle_.reset(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
        Check(error);
        // A viewport equal to the view box keeps every coordinate as it is written.
        if (const auto viewBox = root.attribute("viewBox")) {
            const auto [x, y, width, height] = FourNumbers(viewBox);
            viewport_ = {x, y, width, height};
        } else {
            viewport_ = {0, 0, root.attribute("width").as_double(1), root.attribute("height").as_double(1)};
        }
    }

    // The rectangle is relative to the pivot; only Paint needs sheet coordinates, so the pivot is
    // added just for that call.
    LooseSprite Draw(pugi::xml_node group, float scale) const {
        const std::string id = std::string("#") + group.attribute("id").value();
        const auto pivot = PivotOf(group);
        const auto exact = group.attribute("data-rect");
        // A `data-rect` is taken as written and keeps its clear edges. Without one the area is
        // deliberately too large, and Trim cuts it down.
        const auto [left, top, width, height] = exact ? FourNumbers(exact) : Surroundings(id, pivot, scale);

        LooseSprite sprite;
        sprite.Record.Shape = {left, top, width, height};
        sprite.Image = Paint(id, {pivot[0] + left, pivot[1] + top, width, height}, scale);
        if (!exact)
            Trim(sprite, scale);
        // Checked after trimming, because the untrimmed area may exceed the limit although the ink
        // fits: BlurReach alone adds 2 * 64 * 1.5 = 192 texels to each side at the default scale.
        if (std::max(sprite.Image.Width, sprite.Image.Height) > LargestSide) {
            throw std::runtime_error("too large for a page; lower its data-scale");
        }
        if (const auto border = group.attribute("data-border")) {
            sprite.Record.Shape.Border = FourNumbers(border);
        }
        CutIntoPatches(sprite);
        return sprite;
    }

private:
    // Takes ownership of the error, so that it is freed even when this throws; the exception has
    // copied the message by then. Null means success.
    static void Check(GError* error) {
        const Owned<GError, g_error_free> owned(error);
        if (owned)
            throw std::runtime_error(owned->message);
    }

    /// Whole texels around the pivot that are sure to hold all that the group paints.
    std::array<float, 4> Surroundings(const std::string& id, std::array<float, 2> pivot, float scale) const {
        RsvgRectangle ink{}, logical{};
        GError* error = nullptr;
        rsvg_handle_get_geometry_for_layer(handle_.get(), id.c_str(), &viewport_, &ink, &logical, &error);
        Check(error);
        // Rounds to whole texels, so that Paint has next to nothing to stretch: at scale 1.5 an
        // edge at -74.3 is -111.45 texels, becomes -111 and ends up at -74.
        const auto snap = [&](double value) { return static_cast<float>(std::round(value * scale) / scale); };
        return {snap(ink.x - pivot[0] - BlurReach), snap(ink.y - pivot[1] - BlurReach), snap(ink.width + 2 * BlurReach),
                snap(ink.height + 2 * BlurReach)};
    }

    Picture Paint(const std::string& id, const RsvgRectangle& area, float scale) const {
        const int width = static_cast<int>(std::lround(area.width * scale));
        const int height = static_cast<int>(std::lround(area.height * scale));
        // Twice the page limit is let through, since Trim may still bring the picture below it. A
        // side that rounds to 0 is refused before any surface is made.
        if (std::min(width, height) < 1 || std::max(width, height) > 2 * LargestSide) {
            throw std::runtime_error(fmt::format("cannot be {} by {} texels", width, height));
        }
        auto picture = Picture::Blank(width, height);
        // Cairo draws straight into the texels of `picture`, which must not be resized or freed
        // while the surface is in use. Four bytes a texel without padding between rows give the
        // stride.
        const Owned<cairo_surface_t, cairo_surface_destroy> surface(cairo_image_surface_create_for_data(
            picture.Texels[0].data(), CAIRO_FORMAT_ARGB32, width, height, width * 4));
        const Owned<cairo_t, cairo_destroy> cairo(cairo_create(surface.get()));
        // Scaling by the rounded size instead of `scale` makes the area fill the bitmap exactly: a
        // `data-rect` width of 10.5 at scale 1.5 is 15.75 texels, rounds to 16 and is drawn at 16
        // / 10.5. The translation follows the scaling and so counts in SVG pixels.
        cairo_scale(cairo.get(), width / area.width, height / area.height);
        cairo_translate(cairo.get(), -area.x, -area.y);
        GError* error = nullptr;
        rsvg_handle_render_layer(handle_.get(), cairo.get(), id.c_str(), &viewport_, &error);
        Check(error);
        // Pending drawing must reach the memory before the texels are changed directly.
        cairo_surface_flush(surface.get());
        for (auto& texel : picture.Texels)
            std::swap(texel[0], texel[2]); // Cairo has blue first.
        return picture;
    }

    Owned<RsvgHandle, g_object_unref> handle_;
    RsvgRectangle viewport_{};
};

} // namespace

// Follows a single step: a `data-recolours` on the base itself is not looked up.
std::string ResolveSheet(const std::string& svg, const std::function<std::string(const std::string&)>& read) {
    pugi::xml_document variant, base;
    const auto variantRoot = ParseRoot(variant, svg);
    const auto basePath = variantRoot.attribute("data-recolours");
    if (!basePath)
        return svg;

    auto root = ParseRoot(base, read(basePath.value()));
    for (const char* name : {"data-atlas", "data-scale"}) {
        if (!variantRoot.attribute(name))
            continue;
        // Appending alone would leave the attribute twice. One that the variant does not set stays
        // as the base has it.
        root.remove_attribute(name);
        root.append_copy(variantRoot.attribute(name));
    }
    // Coming last, the variant's style rules win over those of the base at equal specificity. A
    // top-level group that repeats an id of the base makes DrawSheet throw.
    for (const auto child : variantRoot.children())
        root.append_copy(child);
    std::ostringstream text;
    base.save(text);
    return text.str();
}

std::string AtlasOfSheet(const std::string& svg) {
    pugi::xml_document document;
    return ParseRoot(document, svg).attribute("data-atlas").as_string("Common");
}

std::vector<LooseSprite> DrawSheet(const std::string& sheetName, const std::string& svg) {
    pugi::xml_document document;
    const auto root = ParseRoot(document, svg);
    const float sheetScale = root.attribute("data-scale").as_float(DefaultScale);
    const Drawing drawing(svg, root);

    std::vector<LooseSprite> sprites;
    std::set<std::string> ids;
    // Only direct children of the root become sprites; a group further down is painted as part of
    // its parent.
    for (const auto group : root.children("g")) {
        const std::string id = group.attribute("id").value();
        if (id.empty())
            continue;
        try {
            // Sprites are named after their ids, so a repeated id would give two sprites the same
            // name.
            if (!ids.insert(id).second)
                throw std::runtime_error("the id is used twice");
            // The nearest scale wins: the group's own, then the sheet's, then DefaultScale.
            sprites.push_back(drawing.Draw(group, group.attribute("data-scale").as_float(sheetScale)));
            sprites.back().Record.Name = fmt::format("{}/{}", sheetName, id);
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(fmt::format("sprite {}: {}", id, error.what()));
        }
    }
    return sprites;
}

} // namespace zephyrant::bake
