/*
 * Turns font files into advances, measures and coverage bitmaps through one FreeType library.
 * Every query goes through Open, which loads a face once and keeps it; Advance and Rasterise then
 * look the character up with GlyphOf, which caches its index and advance. Measures come from
 * unscaled font units divided by units_per_EM, so they hold at any pixel size. Only Rasterise sets
 * a size on the shared face, and it does so anew for each request.
 */
#include "platform/render/Typefaces.h"

#include "platform/base/Application.h"
#include "platform/base/DataFiles.h"
#include "platform/base/DataNode.h"
#include "platform/base/ScopeExit.h"

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>

namespace zephyrant {
namespace {

// The radius is in 64ths of a pixel, so 64 grows the shape by one pixel all round. Only the outer
// border is kept, giving a solid, larger glyph. The stroked glyph replaces the one passed in,
// which FreeType frees, so the caller still owns exactly one.
void Thicken(FT_Library library, FT_Glyph& glyph, int radius) {
    FT_Stroker stroker = nullptr;
    FT_Stroker_New(library, &stroker);
    FT_Stroker_Set(stroker, radius, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
    FT_Stroker_Done(stroker);
}

GlyphBitmap Copy(const FT_BitmapGlyphRec& glyph) {
    const FT_Bitmap& source = glyph.bitmap;
    GlyphBitmap bitmap{glyph.left, glyph.top, static_cast<int>(source.width), static_cast<int>(source.rows)};
    // FreeType may pad its rows: with a width of 5 and a pitch of 8, row 2 starts at byte 16 there
    // but at 10 in the packed copy.
    for (std::ptrdiff_t row = 0; row < bitmap.Height; ++row)
        std::copy_n(source.buffer + row * source.pitch, bitmap.Width, std::back_inserter(bitmap.Coverage));
    return bitmap;
}

} // namespace

void Typefaces::Closer::operator()(FT_LibraryRec_* library) const {
    FT_Done_FreeType(library);
}

Typefaces::Typefaces() {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0)
        throw std::runtime_error("FreeType does not start");
    library_.reset(library);
}

void Typefaces::OpenAll() {
    for (std::size_t face = 0; face < typefaces_.size(); ++face)
        Open(static_cast<FontFace>(face));
}

Typefaces::Typeface& Typefaces::Open(FontFace face) {
    Typeface& typeface = typefaces_.at(static_cast<std::size_t>(face));
    if (typeface.Face)
        return typeface;

    const std::string file = fmt::format("fonts/{}.ttf", EnumName(face));
    // FreeType reads a memory face straight from these bytes without copying them, so File must
    // stay unchanged while the face is open. A missing file becomes empty data, which FreeType
    // refuses, so it ends in the same DataError as a broken font.
    typeface.File = ReadDataFile(file).value_or("");
    if (FT_New_Memory_Face(library_.get(), reinterpret_cast<const FT_Byte*>(typeface.File.data()),
                           static_cast<FT_Long>(typeface.File.size()), 0, &typeface.Face) != 0)
        throw DataError(file + ": is missing or not a font");

    const FT_FaceRec& record = *typeface.Face;
    const auto ems = [&record](long units) {
        return static_cast<float>(units) / static_cast<float>(record.units_per_EM);
    };
    FT_Load_Char(typeface.Face, 'H', FT_LOAD_NO_SCALE);
    // The descender is negative below the baseline, hence the sign: -250 units of 1000 give a
    // Descent of 0.25.
    typeface.Measures = {ems(record.ascender), ems(-record.descender), ems(record.glyph->metrics.height),
                         ems(record.height)};
    return typeface;
}

const Typefaces::Glyph& Typefaces::GlyphOf(Typeface& typeface, char32_t character) {
    // Map entries stay put when others are added, so Advance may hold one glyph's reference while
    // it looks up another.
    const auto [found, isNew] = typeface.Glyphs.try_emplace(character);
    Glyph& glyph = found->second;
    if (isNew) {
        FT_Face face = typeface.Face;
        glyph.Index = FT_Get_Char_Index(face, character);
        if (FT_Load_Glyph(face, glyph.Index, FT_LOAD_NO_SCALE) == 0)
            glyph.Advance = static_cast<float>(face->glyph->advance.x) / static_cast<float>(face->units_per_EM);
    }
    return glyph;
}

float Typefaces::Advance(FontFace face, char32_t character, char32_t previous) {
    Typeface& typeface = Open(face);
    const Glyph& glyph = GlyphOf(typeface, character);
    FT_Vector kerning{};
    // A previous character of 0 means that there is none. An advance of 600 units with a kerning
    // of -50, at 1000 to the em, gives 0.55.
    if (previous != 0 && FT_HAS_KERNING(typeface.Face))
        FT_Get_Kerning(typeface.Face, GlyphOf(typeface, previous).Index, glyph.Index, FT_KERNING_UNSCALED, &kerning);
    return glyph.Advance + static_cast<float>(kerning.x) / static_cast<float>(typeface.Face->units_per_EM);
}

GlyphBitmap Typefaces::Rasterise(const GlyphRequest& request) {
    Typeface& typeface = Open(request.Face);
    const unsigned index = GlyphOf(typeface, request.Character).Index;
    FT_Set_Pixel_Sizes(typeface.Face, 0, request.Pixels);
    FT_Glyph glyph = nullptr;
    // Light hinting only moves edges up and down, so the advances stay true.
    if (FT_Load_Glyph(typeface.Face, index, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(typeface.Face->glyph, &glyph) != 0)
        return {};
    // Captured by reference because stroking and rendering each replace the glyph; what gets freed
    // is whichever one is current on leaving.
    const ScopeExit release([&glyph] { FT_Done_Glyph(glyph); });
    if (request.Outline > 0)
        Thicken(library_.get(), glyph, request.Outline);
    // In 64ths of a pixel: 32 moves the glyph half a pixel right before it is rendered.
    FT_Vector shift{request.ShiftRight, 0};
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, &shift, true) != 0)
        return {};
    return Copy(*reinterpret_cast<FT_BitmapGlyph>(glyph));
}

} // namespace zephyrant
