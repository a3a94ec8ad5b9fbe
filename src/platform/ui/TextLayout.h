#pragma once

#include "platform/render/Font.h"
#include "platform/ui/UiRect.h"

#include <optional>
#include <span>

namespace zephyrant {

struct TextStyle {
    FontFace Face = FontFace::Regular;
    float Size = 22;
    Anchor Align = Anchor::Center;
    bool Wrap = true;
    /// Reads <color=yellow>, <color=#rrggbb>, </color>, <b> and </b>; any other tag is shown as it stands.
    bool Rich = true;
    float LineSpacing = 1;
    /// The distance between tab stops. With 0, what follows a tab is set flush right.
    float TabWidth = 0;

    bool operator==(const TextStyle&) const = default;
};

/// A text broken into lines for a width, in the units of its size.
class TextLayout {
public:
    /// Characters of one look that stand together on a line.
    struct Run {
        std::string Text;
        FontFace Face;
        std::optional<Color> Tagged;
        /// From the start of the line.
        float X;
    };

    struct Line {
        std::vector<Run> Runs;
        float Width = 0;
    };

    TextLayout() = default;
    TextLayout(std::string_view text, const TextStyle& style, float width);
    /// At the largest whole size from `minSize` to the style's at which the text fits with no word broken.
    static TextLayout BestFit(std::string_view text, TextStyle style, Vec2 room, float minSize);
    /// The narrowest layout of the text at that layout's size that takes no more lines and breaks no word it kept.
    static TextLayout Balanced(TextLayout layout, std::string_view text, TextStyle style);

    const std::vector<Line>& Lines() const { return lines_; }
    float FontSize() const { return style_.Size; }
    Vec2 Extent() const;

    void Draw(Batcher& batcher, const Rect& room, Color color, float outlineWidth = 0) const;

private:
    struct Piece;

    static std::vector<Piece> Tokenize(std::string_view text, const TextStyle& style);
    void AddWord(std::span<const Piece> word, float width);
    void AddTab();
    void Append(const Piece& look, std::string_view text);
    void EndLine(float width);
    Font FontOf(FontFace face) const { return {face, style_.Size}; }
    float LineHeight() const;

    TextStyle style_;
    std::vector<Line> lines_;
    bool breaksAWord_ = false;
    /// Blanks and tabs, which only count if a word follows them on the line.
    float pendingGap_ = 0;
    /// The first run after a flush-right tab on the last line.
    std::optional<std::size_t> flushFrom_;
};

} // namespace zephyrant
