/*
 * Decodes UTF-8 to code points, breaks long lines, swaps the digits, has FriBidi reorder each line
 * by itself and encodes the result. Lines must be broken while the text is still in reading order;
 * afterwards the first line would get the end of the sentence.
 */
#include "platform/base/RightToLeft.h"

#include <fribidi.h>

#include <algorithm>
#include <vector>

namespace zephyrant {

namespace {

using Characters = std::vector<FriBidiChar>;

void BreakLongLines(Characters& text, std::size_t longest) {
    std::size_t lineStart = 0;
    std::size_t lastBlank = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n')
            lineStart = i + 1;
        else if (text[i] == ' ')
            lastBlank = i;
        // With `longest` 5, "abc def" breaks at its blank when i reaches 5. A word longer than the
        // limit stays whole, since only a blank after the line's start can become a break.
        if (i >= lineStart + longest && lastBlank > lineStart) {
            text[lastBlank] = '\n';
            lineStart = lastBlank + 1;
        }
    }
}

} // namespace

std::string ToVisualOrder(std::string_view text, RightToLeftOptions options) {
    constexpr FriBidiChar ArabicZero = 0x0660;
    constexpr std::size_t LongestEncoding = 4;

    Characters logical(text.size() + 1);
    logical.resize(
        fribidi_charset_to_unicode(FRIBIDI_CHAR_SET_UTF8, text.data(), static_cast<int>(text.size()), logical.data()));
    if (options.MaxLineLength > 0)
        BreakLongLines(logical, options.MaxLineLength);
    for (FriBidiChar& character : logical)
        if (!options.IgnoreNumbers && character >= '0' && character <= '9')
            character += ArabicZero - '0';

    // Starting from a copy keeps the line breaks, which the loop steps over, in place.
    Characters visual = logical;
    for (std::size_t start = 0, end = 0; start < logical.size(); start = end + 1) {
        end = std::find(logical.begin() + start, logical.end(), FriBidiChar{'\n'}) - logical.begin();
        FriBidiParType direction = FRIBIDI_PAR_RTL;
        fribidi_log2vis(&logical[start], static_cast<int>(end - start), &direction, &visual[start], nullptr, nullptr,
                        nullptr);
    }
    // Where joining merges letters, FriBidi leaves fill characters to keep the length. They go
    // only now, because the loop needs equal positions in both arrays.
    std::erase(visual, FriBidiChar{FRIBIDI_CHAR_FILL});

    std::string encoded(visual.size() * LongestEncoding + 1, '\0');
    encoded.resize(fribidi_unicode_to_charset(FRIBIDI_CHAR_SET_UTF8, visual.data(), static_cast<int>(visual.size()),
                                              encoded.data()));
    return encoded;
}

} // namespace zephyrant
