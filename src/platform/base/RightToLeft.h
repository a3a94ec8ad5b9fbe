#pragma once

#include <string>
#include <string_view>

namespace zephyrant {

struct RightToLeftOptions {
    /// Lines are broken at blanks to at most so many characters before they are turned round; 0 for no limit.
    int MaxLineLength = 0;
    /// Leaves the digits as they are, instead of writing them in their Arabic forms.
    bool IgnoreNumbers = false;
};

/// A right-to-left text (UTF-8) with its letters joined and in the order in which a left-to-right renderer must draw
/// them.
std::string ToVisualOrder(std::string_view text, RightToLeftOptions options);

} // namespace zephyrant
