#pragma once

#include <span>
#include <string_view>

namespace zephyrant {

/// Something that reads text from outside the program. Whatever the text, `Read` must return: it swallows the reader's
/// proper refusal and nothing else.
struct FuzzedReader {
    std::string_view Name;
    void (*Read)(std::string_view text);
};

std::span<const FuzzedReader> FuzzedReaders();
/// Brings up, in the current application, the rules that some readers need.
void PrepareFuzzedReaders();

} // namespace zephyrant
