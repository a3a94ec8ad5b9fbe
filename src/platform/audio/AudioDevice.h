#pragma once

#include "platform/audio/Audio.h"
#include "platform/base/Strings.h"

#include <array>

struct Mix_Chunk;

namespace zephyrant {

/// The speakers, through SDL2_mixer: a fixed set of channels for sounds and one stream for music.
class AudioDevice {
public:
    /// None when the machine has no audio device.
    static std::unique_ptr<AudioDevice> Open();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice();

    /// A sound that finds every channel busy is dropped. Of two pieces of music, the later has the stream.
    void Start(VoiceId voice, const AudioClip& clip, bool loop, float volume, float pan);
    void Adjust(VoiceId voice, float volume, float pan, bool paused);
    void Stop(VoiceId voice);
    bool Holds(VoiceId voice) const;

private:
    static constexpr int ChannelCount = 32;

    struct Channel {
        VoiceId Voice = VoiceId::None;
        const Mix_Chunk* Chunk = nullptr;
        std::uint64_t StartFrame = 0;
        float Pan = 0;
    };
    struct Stream;

    AudioDevice();
    void StartStream(VoiceId voice, const AudioClip& clip, bool loop, float volume);
    Mix_Chunk* Load(const AudioClip& clip);
    int ChannelOf(VoiceId voice) const;
    void SetPan(int channel, float pan);

    StringMap<Mix_Chunk*> chunks_;
    std::array<Channel, ChannelCount> channels_;
    std::unique_ptr<Stream> stream_;
};

} // namespace zephyrant
