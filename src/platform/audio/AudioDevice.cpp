#include "platform/audio/AudioDevice.h"

#include "platform/base/Application.h"
#include "platform/base/DataFiles.h"
#include "platform/base/DataNode.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace zephyrant {
namespace {

/// The rate that sounds are baked at, so that loading one converts nothing.
constexpr int SampleRate = 32000;
constexpr int BufferFrames = 512;
/// Leaves room for several sounds at once before their sum clips.
constexpr float Headroom = 0.8f;

int MixerVolume(float volume) {
    return RoundToInt(volume * Headroom * MIX_MAX_VOLUME);
}

Uint8 SideVolume(float awayFromSide) {
    return static_cast<Uint8>(255 * Clamp01(1 - awayFromSide));
}

/// The whole file, read as every data file is rather than opened by the mixer, which would wait on a FIFO for ever.
/// Empty, with the reason in the mixer's error, when it cannot be read, or when what was read could decode to more than
/// the clip may: it is examined again here, since the file may have changed since the clip was first measured.
std::string ReadSound(const AudioClip& clip) {
    std::string bytes;
    try {
        bytes = ReadDataFile(clip.File()).value_or("");
        clip.Examine(bytes);
    } catch (const DataError& error) {
        SDL_SetError("%s", error.what());
        return {};
    }
    if (bytes.empty())
        SDL_SetError("%s is missing or empty", clip.File().c_str());
    return bytes;
}

SDL_RWops* ReadFrom(const std::string& bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

} // namespace

struct AudioDevice::Stream {
    VoiceId Voice;
    /// What the music is decoded from as it plays: it outlives the music.
    std::string Bytes;
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> Music{nullptr, &Mix_FreeMusic};
};

std::unique_ptr<AudioDevice> AudioDevice::Open() {
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (hasDriver && Mix_OpenAudioDevice(SampleRate, AUDIO_S16SYS, 2, BufferFrames, nullptr, 0) == 0)
        return std::unique_ptr<AudioDevice>(new AudioDevice);
    Log::Info("Playing without sound: {}", SDL_GetError());
    if (hasDriver)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
}

AudioDevice::AudioDevice() {
    Mix_AllocateChannels(ChannelCount);
}

AudioDevice::~AudioDevice() {
    stream_.reset();
    for (const auto& [key, chunk] : chunks_)
        Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::Start(VoiceId voice, const AudioClip& clip, bool loop, float volume, float pan) {
    if (clip.IsMusic())
        return StartStream(voice, clip, loop, volume);

    Mix_Chunk* chunk = Load(clip);
    const std::uint64_t frame = GameClock().Frame();
    // Copies that start together, as when one blow hits five enemies, would only add up to a louder one.
    const bool isDoubled = std::ranges::any_of(
        channels_, [&](const Channel& channel) { return channel.Chunk == chunk && channel.StartFrame == frame; });
    const int channel = Mix_GroupAvailable(-1);
    if (!chunk || isDoubled || channel < 0)
        return;

    channels_[channel] = {voice, chunk, frame};
    Mix_Volume(channel, MixerVolume(volume));
    SetPan(channel, pan);
    Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
}

void AudioDevice::StartStream(VoiceId voice, const AudioClip& clip, bool loop, float volume) {
    if (stream_ && stream_->Voice > voice && Mix_PlayingMusic())
        return;
    stream_ = std::make_unique<Stream>(Stream{voice, ReadSound(clip)});
    if (!stream_->Bytes.empty())
        stream_->Music.reset(Mix_LoadMUS_RW(ReadFrom(stream_->Bytes), 1));
    Mix_VolumeMusic(MixerVolume(volume));
    if (!stream_->Music || Mix_PlayMusic(stream_->Music.get(), loop ? -1 : 0) != 0)
        Log::Warning("Cannot play {}: {}", clip.Key(), Mix_GetError());
}

void AudioDevice::Adjust(VoiceId voice, float volume, float pan, bool paused) {
    if (stream_ && stream_->Voice == voice) {
        Mix_VolumeMusic(MixerVolume(volume));
        paused ? Mix_PauseMusic() : Mix_ResumeMusic();
    } else if (const int channel = ChannelOf(voice); channel >= 0 && Mix_Playing(channel)) {
        Mix_Volume(channel, MixerVolume(volume));
        if (pan != channels_[channel].Pan)
            SetPan(channel, pan);
        paused ? Mix_Pause(channel) : Mix_Resume(channel);
    }
}

void AudioDevice::Stop(VoiceId voice) {
    if (stream_ && stream_->Voice == voice) {
        stream_.reset();
    } else if (const int channel = ChannelOf(voice); channel >= 0) {
        Mix_HaltChannel(channel);
        channels_[channel] = {};
    }
}

bool AudioDevice::Holds(VoiceId voice) const {
    return (stream_ && stream_->Voice == voice) || ChannelOf(voice) >= 0;
}

Mix_Chunk* AudioDevice::Load(const AudioClip& clip) {
    const auto [entry, isNew] = chunks_.try_emplace(clip.Key());
    if (isNew) {
        const std::string bytes = ReadSound(clip);
        entry->second = bytes.empty() ? nullptr : Mix_LoadWAV_RW(ReadFrom(bytes), 1);
        if (!entry->second)
            Log::Warning("Cannot play {}: {}", clip.Key(), Mix_GetError());
    }
    return entry->second;
}

int AudioDevice::ChannelOf(VoiceId voice) const {
    const auto channel = std::ranges::find(channels_, voice, &Channel::Voice);
    return channel != channels_.end() ? static_cast<int>(channel - channels_.begin()) : -1;
}

void AudioDevice::SetPan(int channel, float pan) {
    channels_[channel].Pan = pan;
    Mix_SetPanning(channel, SideVolume(pan), SideVolume(-pan));
}

} // namespace zephyrant
