#pragma once

#include <string>
#include <string_view>

namespace zephyrant {

/// Names a baked sound, such as "Sounds/Coin" or "Music/Village". Its samples are read when it is first heard.
class AudioClip {
public:
    AudioClip() = default;
    explicit AudioClip(std::string_view key) : key_(key) {}

    /// The clip with that key; none when there is no such sound.
    static AudioClip Find(std::string_view key);
    /// As a field in a data file: "" is none, and an unknown key is refused.
    static AudioClip Parse(std::string_view text);

    explicit operator bool() const { return !key_.empty(); }
    bool operator==(const AudioClip&) const = default;

    const std::string& Key() const { return key_; }
    /// In seconds; 0 when there is no such sound.
    float Length() const;
    /// Music is streamed from its file, one piece at a time.
    bool IsMusic() const { return key_.starts_with("Music/"); }
    /// Below the data folder: "audio/Sounds/Coin.ogg".
    std::string File() const;
    /// The length in seconds of what was read from the clip's file, as its pages tell it, without decoding it; 0 for
    /// none. Throws DataError naming the file unless it is an Ogg Vorbis sound that decodes to no more than a clip of
    /// its kind may: a sound is decoded whole, and music as it plays.
    float Examine(std::string_view bytes) const;

private:
    /// As Length, but throws DataError for a file that cannot be read.
    float Measure() const;

    std::string key_;
};

} // namespace zephyrant
