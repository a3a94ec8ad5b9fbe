#include "platform/audio/AudioClip.h"

#include "platform/audio/OggVorbisExtent.h"
#include "platform/base/Application.h"
#include "platform/base/DataFiles.h"
#include "platform/base/DataLimits.h"
#include "platform/base/DataNode.h"
#include "platform/base/ValueText.h"

namespace zephyrant {
namespace {

struct ClipLengths {
    StringMap<float> Seconds;
};

/// A sound is decoded whole when it is first heard, two minutes of it to 15 MB in the device's form, where the longest
/// that the game ships lasts 4.5 s. Music is decoded piece by piece as it plays, and lasts at most an hour, where the
/// longest that the game ships lasts 51 s.
constexpr double LongestSound = 120;
constexpr double LongestMusic = LongestDuration;
/// The most samples a second that a recording has, so that decoding two minutes of a sound takes a moment.
constexpr double HighestRate = 192000;

} // namespace

AudioClip AudioClip::Find(std::string_view key) {
    AudioClip clip(key);
    return clip.Length() > 0 ? clip : AudioClip();
}

AudioClip AudioClip::Parse(std::string_view text) {
    AudioClip clip(text);
    if (text.empty())
        return clip;
    float length = 0;
    try {
        length = clip.Measure();
    } catch (const DataError& error) {
        throw std::invalid_argument(fmt::format("\"{}\" is not a sound: {}", text, error.what()));
    }
    if (length == 0)
        ThrowMissing(text, "a sound", clip.File());
    return clip;
}

float AudioClip::Length() const {
    try {
        return Measure();
    } catch (const DataError&) {
        // As a sound that is not there: the scene that names it was refused while it could not be read.
        return 0;
    }
}

float AudioClip::Measure() const {
    if (key_.empty())
        return 0;
    auto& lengths = Service<ClipLengths>().Seconds;
    if (const auto known = lengths.find(key_); known != lengths.end())
        return known->second;
    // A sound that is not there is looked for again, since the file may be put back.
    std::optional<std::string> bytes = ReadDataFile(File());
    const float length = bytes ? Examine(*bytes) : 0;
    if (length > 0)
        lengths.emplace(key_, length);
    return length;
}

float AudioClip::Examine(std::string_view bytes) const {
    if (bytes.empty())
        return 0;
    const std::optional<OggVorbisExtent> extent = MeasureOggVorbis(bytes);
    if (!extent)
        throw DataError(fmt::format("{}: it is not an Ogg Vorbis sound", File()));
    const double longest = IsMusic() ? LongestMusic : LongestSound;
    if (extent->MostSeconds > longest)
        throw DataError(fmt::format("{}: it can play for up to {:.0f} s, longer than {} may ({:.0f} s)", File(),
                                    extent->MostSeconds, IsMusic() ? "music" : "a sound", longest));
    if (extent->HighestRate > HighestRate)
        throw DataError(fmt::format("{}: its rate of {:.0f} samples a second is above {:.0f}", File(),
                                    extent->HighestRate, HighestRate));
    return static_cast<float>(extent->Seconds);
}

std::string AudioClip::File() const {
    return "audio/" + key_ + ".ogg";
}

} // namespace zephyrant
