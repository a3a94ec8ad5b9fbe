#include "platform/audio/AudioClip.h"

#include "platform/base/Application.h"
#include "platform/base/ValueText.h"

#include <fstream>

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
float ReadLength(const std::string& path) {
    constexpr std::streamoff RateOffset = 40;
    constexpr std::streamoff LongestPage = 65307;
    constexpr std::string_view PageStart{"OggS\0", 5};
    constexpr std::size_t FrameCountOffset = 6;

    std::ifstream file(path, std::ios::binary | std::ios::ate);
    const std::streamoff size = file.tellg();
    std::string rate(4, '\0');
    if (!file.seekg(RateOffset).read(rate.data(), std::ssize(rate)) || LittleEndian(rate) == 0)
        return 0;

    std::string tail(std::min(size, LongestPage), '\0');
    file.seekg(size - std::ssize(tail)).read(tail.data(), std::ssize(tail));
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
    AudioClip clip = Find(text);
    if (!clip && !text.empty())
        ThrowMissing(text, "a sound", fmt::format("audio/{}.ogg", text));
    return clip;
}

float AudioClip::Length() const {
    if (key_.empty())
        return 0;
    auto& lengths = Service<ClipLengths>().Seconds;
    if (const auto known = lengths.find(key_); known != lengths.end())
        return known->second;
    // A sound that is not there is looked for again, since the file may be put back.
    const float length = ReadLength(FilePath());
    if (length > 0)
        lengths.emplace(key_, length);
    return length;
}

std::string AudioClip::FilePath() const {
    return DataPath("audio/" + key_ + ".ogg").string();
}

} // namespace zephyrant
