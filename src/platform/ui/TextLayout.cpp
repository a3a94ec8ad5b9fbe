/*
 * Breaks a text into lines of positioned runs, searches for a size or width that suits, and draws
 * the result. Tokenize resolves tags and cuts the text into pieces; the constructor passes letters
 * to AddWord and turns blanks and tabs into a pending gap, which Append spends and EndLine drops.
 * BestFit and Balanced build whole layouts and compare them.
 */
#include "platform/ui/TextLayout.h"

#include "platform/base/ValueText.h"

namespace zephyrant {

/// A blank, a tab, a line break, or letters of one look.
struct TextLayout::Piece {
    // Points into the text being laid out, so a piece must not outlive it; runs copy their
    // characters.
    std::string_view Text;
    FontFace Face;
    std::optional<Color> Tagged;

    bool IsLetters() const { return Text != " " && Text != "\t" && Text != "\n"; }
};

namespace {

/// Forgives the rounding of summed advances.
constexpr float Tolerance = 0.01f;

std::optional<Color> ParseTagColor(std::string_view name) {
    constexpr std::pair<std::string_view, Color> Named[] = {
        {"yellow", Color::FromRgb(0xffd24a)},
        {"red", Color::FromRgb(0xff5470)},
        {"green", Color::FromRgb(0x6ee7a0)},
        {"cyan", Color::FromRgb(0x5fe3ff)},
        {"orange", Color::FromRgb(0xff9d2e)},
        {"grey", Color::FromRgb(0x8fa6bf)},
        {"white", Colors::White},
    };
    for (const auto& [known, color] : Named)
        if (name == known)
            return color;
    // The digits are checked before ParseValue sees them. A name that fails gives nothing, and
    // TakeTag then leaves the tag in the text.
    const bool isHex = (name.size() == 7 || name.size() == 9) && name[0] == '#' &&
                       name.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string_view::npos;
    return isHex ? std::optional(ParseValue<Color>(name)) : std::nullopt;
}

/// The tags that are open at a point of a text.
struct Markup {
    // Colours nest, so </color> brings back the enclosing one; bold is a plain flag that the first
    // </b> clears.
    std::vector<Color> OpenColors;
    bool IsBold = false;

    /// Takes a known tag off the front of the text.
    bool TakeTag(std::string_view& text) {
        constexpr std::string_view ColorTag = "color=";
        const std::size_t end = text[0] == '<' ? text.find('>') : std::string_view::npos;
        if (end == std::string_view::npos)
            return false;
        const std::string_view tag = text.substr(1, end - 1);
        if (tag == "b" || tag == "/b")
            IsBold = tag == "b";
        else if (tag == "/color" && !OpenColors.empty())
            OpenColors.pop_back();
        else if (const auto color =
                     tag.starts_with(ColorTag) ? ParseTagColor(tag.substr(ColorTag.size())) : std::nullopt)
            OpenColors.push_back(*color);
        else
            return false;
        text.remove_prefix(end + 1);
        return true;
    }
};

} // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& style, float width) : style_(style), lines_(1) {
    const std::vector<Piece> pieces = Tokenize(text, style);
    for (auto piece = pieces.begin(); piece != pieces.end();) {
        if (piece->IsLetters()) {
            // Adjoining letters form one word even where a tag changes their look, so a colour
            // change is no place to wrap.
            const auto end = std::find_if_not(piece, pieces.end(), std::mem_fn(&Piece::IsLetters));
            AddWord({&*piece, static_cast<std::size_t>(end - piece)}, width);
            piece = end;
            continue;
        }
        if (piece->Text == "\n")
            EndLine(width);
        else if (piece->Text == "\t")
            AddTab();
        else
            pendingGap_ += FontOf(piece->Face).Advance(' ');
        ++piece;
    }
    // EndLine also opens a new line, so empty lines at the end are removed afterwards. Those
    // between words stay, and an empty text has no lines.
    EndLine(width);
    while (!lines_.empty() && lines_.back().Runs.empty())
        lines_.pop_back();
}

TextLayout TextLayout::BestFit(std::string_view text, TextStyle style, Vec2 room, float minSize) {
    // The first try is capped by the room's whole height: size 22 in a room 18.6 high starts at
    // 18.
    const float largest = style.Size;
    // A line's letters may stand in a box as low as its font size; the space around them need not fit.
    for (style.Size = std::max(std::min(largest, std::floor(room.y)), std::min(minSize, largest));; style.Size -= 1) {
        TextLayout layout(text, style, room.x);
        // The space beyond the font size is taken off once: three lines of 24 at size 20 need 72 -
        // 4 = 68.
        const Vec2 needed = layout.Extent() - Vec2(0, layout.LineHeight() - style.Size);
        const bool fits = !layout.breaksAWord_ && needed.x <= room.x + Tolerance && needed.y <= room.y + Tolerance;
        // The last size is returned even if it does not fit, so the result can exceed the room.
        if (fits || style.Size - 1 < std::max(minSize, 1.0f))
            return layout;
    }
}

TextLayout TextLayout::Balanced(TextLayout layout, std::string_view text, TextStyle style) {
    style.Size = layout.FontSize();
    while (layout.Lines().size() > 1) {
        TextLayout narrower(text, style, layout.Extent().x - 1);
        // The width has to shrink in every round; without that check, text that does not wrap
        // would loop forever.
        if (narrower.Lines().size() > layout.Lines().size() || narrower.Extent().x >= layout.Extent().x ||
            (narrower.breaksAWord_ && !layout.breaksAWord_))
            break;
        layout = std::move(narrower);
    }
    return layout;
}

std::vector<TextLayout::Piece> TextLayout::Tokenize(std::string_view text, const TextStyle& style) {
    std::vector<Piece> pieces;
    Markup markup;
    while (!text.empty()) {
        if (style.Rich && markup.TakeTag(text))
            continue;
        // Searching from 1 takes a '<' that opens no known tag as a letter, so the loop still
        // advances.
        const std::size_t length = Piece{text.substr(0, 1)}.IsLetters() ? text.find_first_of(" \t\n<", 1) : 1;
        pieces.push_back({text.substr(0, length), markup.IsBold ? FontFace::Bold : style.Face,
                          markup.OpenColors.empty() ? std::nullopt : std::optional(markup.OpenColors.back())});
        // The length may be npos, which substr cuts to the rest but remove_prefix does not accept.
        text.remove_prefix(pieces.back().Text.size());
    }
    return pieces;
}

void TextLayout::AddWord(std::span<const Piece> word, float width) {
    float wordWidth = 0;
    for (const Piece& piece : word)
        wordWidth += FontOf(piece.Face).Width(piece.Text);
    // A line without runs never overflows, so a word too wide for any line leaves no empty line
    // before it.
    const auto overflows = [&](float more) {
        return style_.Wrap && !lines_.back().Runs.empty() &&
               lines_.back().Width + pendingGap_ + more > width + Tolerance;
    };
    if (overflows(wordWidth)) {
        // Wrapping after a flush-right tab parts what belongs on one line. It counts as a broken
        // word, so BestFit tries a smaller size.
        breaksAWord_ = breaksAWord_ || flushFrom_;
        EndLine(width);
    }
    if (!style_.Wrap || wordWidth <= width + Tolerance) {
        for (const Piece& piece : word)
            Append(piece, piece.Text);
        return;
    }
    breaksAWord_ = true;
    for (const Piece& piece : word) {
        for (std::string_view rest = piece.Text; !rest.empty();) {
            // TakeCodePoint shortens `rest`; the difference in length is the character to append,
            // after any line break it needs.
            const std::string_view from = rest;
            if (overflows(FontOf(piece.Face).Advance(TakeCodePoint(rest))))
                EndLine(width);
            Append(piece, from.substr(0, from.size() - rest.size()));
        }
    }
}

void TextLayout::AddTab() {
    const Line& line = lines_.back();
    if (style_.TabWidth > 0) {
        // Replaces the gap with the way to the next stop: with stops every 50, a width of 60 and a
        // gap of 5, that is 100 - 60 = 40.
        pendingGap_ = (std::floor((line.Width + pendingGap_) / style_.TabWidth) + 1) * style_.TabWidth - line.Width;
    } else {
        pendingGap_ += FontOf(style_.Face).Advance(' ');
        // A later tab on the same line moves this mark, so only what follows the last one is set
        // flush right.
        flushFrom_ = line.Runs.size();
    }
}

void TextLayout::Append(const Piece& look, std::string_view text) {
    Line& line = lines_.back();
    line.Width += std::exchange(pendingGap_, 0);
    line.Runs.push_back({std::string(text), look.Face, look.Tagged, line.Width});
    line.Width += FontOf(look.Face).Width(text);
}

void TextLayout::EndLine(float width) {
    Line& line = lines_.back();
    // At a width of 200, a line of 150 has its marked runs moved by 50 and then counts as full for
    // Extent and alignment.
    if (flushFrom_ && line.Width < width) {
        for (std::size_t i = *flushFrom_; i < line.Runs.size(); ++i)
            line.Runs[i].X += width - line.Width;
        line.Width = width;
    }
    flushFrom_.reset();
    pendingGap_ = 0;
    // Adding a line can move the vector's storage and invalidate `line`, so it comes last.
    lines_.emplace_back();
}

float TextLayout::LineHeight() const {
    return FontOf(style_.Face).LineHeight() * style_.LineSpacing;
}

Vec2 TextLayout::Extent() const {
    float width = 0;
    for (const Line& line : lines_)
        width = std::max(width, line.Width);
    return {width, LineHeight() * static_cast<float>(lines_.size())};
}

void TextLayout::Draw(Batcher& batcher, const Rect& room, Color color, float outlineWidth) const {
    constexpr Color OutlineColor = Color::FromRgb(0x0b1226);
    // Turns an anchor's -0.5..0.5 into the share of free space to the left of and below the text.
    const Vec2 align = AnchorPoint(style_.Align) + 0.5f;
    const float height = Extent().y;
    const float top = room.Min.y + (room.Height() - height) * align.y + height;
    // Centres capitals in the line: with a line height of 30 and capitals of 16, the baseline lies
    // 23 below the top, leaving 7 on either side.
    float baseline = top - (LineHeight() + FontOf(style_.Face).CapHeight()) / 2;
    for (const Line& line : lines_) {
        const float left = room.Min.x + (room.Width() - line.Width) * align.x;
        for (const Run& run : line.Runs) {
            // A tag replaces the colour but keeps the text's alpha, so tagged words fade with the
            // rest.
            const Color tint = run.Tagged ? run.Tagged->WithAlpha(run.Tagged->A * color.A) : color;
            FontOf(run.Face).Draw(batcher, run.Text, {left + run.X, baseline}, {tint, outlineWidth, OutlineColor});
        }
        baseline -= LineHeight();
    }
}

} // namespace zephyrant
