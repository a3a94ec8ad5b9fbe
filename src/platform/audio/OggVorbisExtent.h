#pragma once

#include <optional>
#include <string_view>

namespace zephyrant {

/// How long an Ogg Vorbis file plays, told by its pages alone, without decoding a sample.
struct OggVorbisExtent {
    /// As its last page says.
    double Seconds = 0;
    /// The most that any decoder can make of it, however its pages lie: each packet that a page ends, wherever a page
    /// may be found, decodes to at most half of the longer block that its identification allows, at the lowest rate
    /// that one gives.
    double MostSeconds = 0;
    /// The highest rate that an identification gives, in samples a second.
    double HighestRate = 0;
};

/// Nothing when the bytes are not an Ogg Vorbis stream: the first page must hold a Vorbis identification, of a rate
/// other than 0, so that no decoder takes them for another kind of sound.
std::optional<OggVorbisExtent> MeasureOggVorbis(std::string_view bytes);

} // namespace zephyrant
