#pragma once

#include "platform/base/Color.h"
#include "platform/base/Math.h"

#include <string_view>

namespace zephyrant {

class Batcher;

enum class FontFace { Regular, Bold, Mono };

/// Takes the first character off a UTF-8 text that is not empty. A malformed byte gives U+FFFD.
char32_t TakeCodePoint(std::string_view& text);

struct TextPaint {
    Color Tint;
    /// In the units of the font's size.
    float OutlineWidth = 0;
    Color OutlineColor = Colors::Black;
};

/// A face at a size (the height of its em). Measures are in the units of that size, grow exactly in proportion to it
/// and need no window. Drawing rasterises for the size on the screen, so text is sharp under any transform.
struct Font {
    FontFace Face = FontFace::Regular;
    float Size = 16;

    /// From the baseline up to the top of the line.
    float Ascent() const;
    /// From the baseline down to the bottom of the line; positive.
    float Descent() const;
    /// The height of a capital letter.
    float CapHeight() const;
    /// From one baseline to the next.
    float LineHeight() const;
    /// How far the pen moves for a character, with its kerning against the one before.
    float Advance(char32_t character, char32_t previous = 0) const;
    /// Of one line.
    float Width(std::string_view text) const;

    /// Draws one line from the left end of its baseline.
    void Draw(Batcher& batcher, std::string_view text, Vec2 pen, const TextPaint& paint = {}) const;
};

} // namespace zephyrant
