/*
 * Measures and draws lines of UTF-8 text. Measures come from the typeface at size 1 and are
 * multiplied by the font's size. Drawing walks the text one code point at a time, rasterises each
 * glyph at its size on the screen and keeps it on a texture shared by all fonts. Because a full
 * texture is emptied in the middle of drawing, the batcher is flushed before its texels are
 * reused.
 */
#include "platform/render/Font.h"

#include "platform/base/Application.h"
#include "platform/render/Batcher.h"
#include "platform/render/Texture.h"
#include "platform/render/Typefaces.h"

#include <bit>
#include <map>

namespace zephyrant {
namespace {

constexpr char32_t ReplacementCharacter = 0xFFFD;
/// Larger text is drawn magnified.
constexpr int LargestGlyphPixels = 256;
/// Up to this size a glyph is rasterised for three places within a pixel, which keeps the spacing even.
constexpr int LargestShiftedPixels = 32;
constexpr int ShiftsPerPixel = 3;
/// FreeType counts in 64ths of a pixel.
constexpr int PixelFractions = 64;

/// The glyphs drawn lately, in rows on one texture that is emptied when it is full.
class GlyphCache {
public:
    struct Entry {
        Rect Uv;
        Rect Bounds; ///< Pixels around the pen.
    };

    const Texture& Page() const { return page_; }

    // The reference holds only until the next call, which may empty the cache. Glyphs with nothing
    // to show are remembered as well and not rasterised again.
    const Entry& Find(Batcher& batcher, const GlyphRequest& request) {
        if (const auto found = entries_.find(request); found != entries_.end())
            return found->second;
        // Must be finished before the map is touched, since Store may clear the entries.
        const Entry entry = Store(batcher, Service<Typefaces>().Rasterise(request));
        return entries_[request] = entry;
    }

private:
    static constexpr int Side = 1024;

    Entry Store(Batcher& batcher, const GlyphBitmap& bitmap) {
        // A clear frame keeps filtering away from the neighbours.
        const glm::ivec2 size(bitmap.Width + 2, bitmap.Height + 2);
        // A blank glyph, or one too large for the page, becomes an entry with empty bounds that
        // DrawGlyphs skips.
        if (bitmap.Coverage.empty() || std::max(size.x, size.y) > Side)
            return {};
        std::vector<std::uint8_t> framed(static_cast<std::size_t>(size.x) * size.y);
        for (std::size_t row = 0; row < static_cast<std::size_t>(bitmap.Height); ++row)
            std::copy_n(&bitmap.Coverage[row * bitmap.Width], bitmap.Width, &framed[(row + 1) * size.x + 1]);

        const glm::ivec2 place = Reserve(batcher, size);
        page_.Write(place.x, place.y, size.x, size.y, framed.data());
        // Half of the clear frame is kept on each side, in the texels as in the bounds: a bitmap
        // 10 wide is 12 framed, and both rectangles are 11 wide. Uv is upside down because the
        // rows start at the top while the bounds grow upwards.
        const Rect texels = Rect::FromSize(place, size).Expanded(-0.5f);
        return {
            {Vec2(texels.Min.x, texels.Max.y) / float{Side}, Vec2(texels.Max.x, texels.Min.y) / float{Side}},
            Rect::FromSize({bitmap.Left, bitmap.Top - bitmap.Height}, {bitmap.Width, bitmap.Height}).Expanded(0.5f)};
    }

    // Fills rows from left to right, each beginning below the tallest glyph of the one before.
    // Store has checked that the size fits an empty page.
    glm::ivec2 Reserve(Batcher& batcher, glm::ivec2 size) {
        if (next_.x + size.x > Side)
            next_ = {0, rowEnd_};
        if (next_.y + size.y > Side) {
            // Triangles already queued still read the old texels and must be drawn before these
            // are overwritten.
            batcher.Flush();
            entries_.clear();
            next_ = {0, 0};
            rowEnd_ = 0;
        }
        rowEnd_ = std::max(rowEnd_, next_.y + size.y);
        return std::exchange(next_, {next_.x + size.x, next_.y});
    }

    Texture page_{Side, Side, TextureFormat::Coverage};
    std::map<GlyphRequest, Entry> entries_;
    glm::ivec2 next_{0};
    int rowEnd_ = 0;
};

/// Draws the glyphs of a line in one colour, thickened by `outline`.
void DrawGlyphs(const Font& font, Batcher& batcher, std::string_view text, Vec2 pen, Color tint, float outline) {
    const Affine transform = batcher.Transform();
    // The size on the screen follows the upward axis alone; stretching along the line does not
    // change it.
    const float scale = glm::length(transform.Y);
    const int wanted = RoundToInt(font.Size * scale);
    if (wanted < 1 || tint.A <= 0)
        return;
    GlyphRequest request{font.Face, 0, std::min(wanted, LargestGlyphPixels)};
    // Size 16 magnified 20 times wants 320 pixels but gets 256, so each glyph pixel covers 1.25 on
    // the screen.
    const float unitsPerPixel = font.Size / static_cast<float>(request.Pixels);
    // An outline as thick as the glyph is tall is as much of one as can show, and keeps its fractions within an int.
    const float outlinePixels = std::min(outline / unitsPerPixel, static_cast<float>(request.Pixels));
    // Rounded to half pixels, so that similar widths share cached glyphs: 1.3 becomes 1.5, or 96
    // in 64ths.
    request.Outline = RoundToInt(outlinePixels * 2) * PixelFractions / 2;
    // Plain upright text sits exactly on the screen's pixels.
    const bool snaps = wanted == request.Pixels && glm::length(transform.X - Vec2(scale, 0)) < 0.01f * scale &&
                       transform.Y.y > 0.999f * scale;
    const float shifts = request.Pixels <= LargestShiftedPixels ? ShiftsPerPixel : 1;

    auto& cache = Service<GlyphCache>();
    while (!text.empty()) {
        const char32_t previous = std::exchange(request.Character, TakeCodePoint(text));
        const float end = pen.x + font.Advance(request.Character, previous);
        // Puts the kerning before the glyph: with an advance of 10 and a kerning of -1, a pen at 0
        // draws at -1 and moves to 9.
        const Vec2 origin(end - font.Advance(request.Character), pen.y);
        pen.x = end;

        Affine placement = transform * Affine{{unitsPerPixel, 0}, {0, unitsPerPixel}, origin};
        if (snaps) {
            // With three places a pixel, 10.4 becomes 10.33: the glyph is placed at 10 and
            // rasterised 21/64 further right.
            const float x = std::round(placement.Origin.x * shifts) / shifts;
            placement = {.Origin = {std::floor(x), std::round(placement.Origin.y)}};
            request.ShiftRight = RoundToInt((x - std::floor(x)) * PixelFractions);
        }
        const GlyphCache::Entry& glyph = cache.Find(batcher, request);
        batcher.SetTransform(placement);
        if (!glyph.Bounds.IsEmpty())
            batcher.DrawTexture(cache.Page(), glyph.Uv, glyph.Bounds, {tint});
    }
    batcher.SetTransform(transform);
}

} // namespace

char32_t TakeCodePoint(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading ones of the first byte give the length. None means ASCII, and a single one marks
    // a continuation byte that has no start.
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4)
        return ReplacementCharacter;
    // Keeps the payload bits of the first byte, then adds six from each that follows: E2 82 AC
    // gives 2, 0x82 and 0x20AC.
    char32_t code = lead & (0x7FU >> length);
    for (int taken = 1; taken < length; ++taken) {
        // The offending byte is left in the text, so the next call starts with it.
        if (text.empty() || std::countl_one(static_cast<unsigned char>(text.front())) != 1)
            return ReplacementCharacter;
        code = (code << 6) | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return code;
}

float Font::Ascent() const {
    return Service<Typefaces>().MetricsOf(Face).Ascent * Size;
}

float Font::Descent() const {
    return Service<Typefaces>().MetricsOf(Face).Descent * Size;
}

float Font::CapHeight() const {
    return Service<Typefaces>().MetricsOf(Face).CapHeight * Size;
}

float Font::LineHeight() const {
    return Service<Typefaces>().MetricsOf(Face).LineHeight * Size;
}

float Font::Advance(char32_t character, char32_t previous) const {
    return Service<Typefaces>().Advance(Face, character, previous) * Size;
}

// Adds the same kerned advances as DrawGlyphs, so it equals the distance the pen moves.
float Font::Width(std::string_view text) const {
    float width = 0;
    for (char32_t previous = 0; !text.empty();) {
        const char32_t character = TakeCodePoint(text);
        width += Advance(character, std::exchange(previous, character));
    }
    return width;
}

void Font::Draw(Batcher& batcher, std::string_view text, Vec2 pen, const TextPaint& paint) const {
    if (paint.OutlineWidth > 0) {
        // Outlines fade with the text. The whole line of them is drawn first, so none covers a
        // neighbouring letter.
        const Color outline = paint.OutlineColor.WithAlpha(paint.OutlineColor.A * paint.Tint.A);
        DrawGlyphs(*this, batcher, text, pen, outline, paint.OutlineWidth);
    }
    DrawGlyphs(*this, batcher, text, pen, paint.Tint, 0);
}

} // namespace zephyrant
