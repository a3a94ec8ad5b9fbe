#pragma once

#include "platform/render/Font.h"

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace zephyrant {

/// How a glyph is to be rasterised.
struct GlyphRequest {
    FontFace Face = FontFace::Regular;
    char32_t Character = 0;
    int Pixels = 0;
    /// In 64ths of a pixel.
    int Outline = 0;
    int ShiftRight = 0;

    auto operator<=>(const GlyphRequest&) const = default;
};

struct GlyphBitmap {
    /// The top left corner from the pen, y up.
    int Left = 0, Top = 0;
    int Width = 0, Height = 0;
    /// Top row first.
    std::vector<std::uint8_t> Coverage;
};

/// The font files, each opened on first use (throwing DataError when it cannot be). Measures are in ems.
class Typefaces {
public:
    struct Metrics {
        float Ascent = 0, Descent = 0, CapHeight = 0, LineHeight = 0;
    };

    Typefaces();

    /// Opens every face now, so that a font that cannot be read stops the start rather than failing in every frame's
    /// text. Throws DataError.
    void OpenAll();
    const Metrics& MetricsOf(FontFace face) { return Open(face).Measures; }
    float Advance(FontFace face, char32_t character, char32_t previous);
    GlyphBitmap Rasterise(const GlyphRequest& request);

private:
    struct Closer {
        void operator()(FT_LibraryRec_* library) const;
    };
    struct Glyph {
        unsigned Index = 0;
        float Advance = 0;
    };
    struct Typeface {
        std::string File;
        FT_FaceRec_* Face = nullptr; ///< Owned by the library.
        Metrics Measures;
        std::unordered_map<char32_t, Glyph> Glyphs;
    };

    Typeface& Open(FontFace face);
    static const Glyph& GlyphOf(Typeface& typeface, char32_t character);

    /// Before the library, which reads their files until it is closed.
    std::array<Typeface, 3> typefaces_;
    std::unique_ptr<FT_LibraryRec_, Closer> library_;
};

} // namespace zephyrant
