#include "platform/audio/AudioClip.h"

#include "platform/base/Application.h"
#include "platform/base/DataFiles.h"
#include "platform/base/DataNode.h"
#include "platform/base/ValueText.h"

namespace zephyrant {
namespace {

struct ClipLengths {
    StringMap<float> Seconds;
};

std::uint64_t LittleEndian(std::string_view bytes) {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i)
        value |= std::uint64_t{static_cast<unsigned char>(bytes[i])} << (8 * i);
    return value;
}

/// The first page of an Ogg Vorbis file holds the sample rate and the last the frame count, so nothing is decoded.
/// 0 for a file that is not there or holds no sound; throws DataError for one that cannot be read.
float ReadLength(const std::string& file) {
    constexpr std::uintmax_t RateOffset = 40;
    constexpr std::uintmax_t RateSize = 4;
    constexpr std::uintmax_t LongestPage = 65307;
    constexpr std::string_view PageStart{"OggS\0", 5};
    constexpr std::size_t FrameCountOffset = 6;

    const std::optional<RegularFile> opened = OpenDataFile(file);
    if (!opened)
        return 0;
    const std::uintmax_t size = opened->Size();
    const auto read = [&](std::uintmax_t offset, std::uintmax_t count) {
        try {
            return opened->Read(offset, count);
        } catch (const UnreadableFile&) {
            RethrowAsDataError(file);
        }
    };
    const std::string rate = read(RateOffset, RateSize);
    if (rate.size() < RateSize || LittleEndian(rate) == 0)
        return 0;

    const std::uintmax_t tailSize = std::min(size, LongestPage);
    const std::string tail = read(size - tailSize, tailSize);
    const std::size_t page = tail.rfind(PageStart);
    if (page == std::string::npos || page + FrameCountOffset > tail.size())
        return 0;
    const std::uint64_t frames = LittleEndian(std::string_view(tail).substr(page + FrameCountOffset, 8));
    return static_cast<float>(frames) / static_cast<float>(LittleEndian(rate));
}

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
    const float length = ReadLength(File());
    if (length > 0)
        lengths.emplace(key_, length);
    return length;
}

std::string AudioClip::File() const {
    return "audio/" + key_ + ".ogg";
}

} // namespace zephyrant
