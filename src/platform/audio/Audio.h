#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/base/Event.h"
#include "platform/base/Math.h"

#include <optional>
#include <vector>

namespace zephyrant {

class AudioDevice;

/// One playing of a clip. Never reused, so an old one is simply no longer playing.
enum class VoiceId : std::uint64_t { None };

struct VoiceSettings {
    float Volume = 1;
    bool Loop = false;
    /// A sound with a place in the world is panned, and fades with its distance from the listener.
    std::optional<Vec2> Position;
};

/// Everything that is heard: `Service<Audio>()`. Sounds run in real time, whatever the time scale. What is playing is
/// tracked here and not asked of the device, so the game behaves the same with a device and without.
class Audio {
public:
    Audio();
    ~Audio();

    /// Lets the sounds out of the speakers. The device is opened once the first frame has been shown; until then,
    /// or when there is none, the game is silent.
    void EnableDevice() { wantsDevice_ = true; }
    bool HasDevice() const { return device_ != nullptr; }

    /// A clip that is none or unknown plays nothing.
    VoiceId Play(const AudioClip& clip, const VoiceSettings& settings = {});
    /// False when the voice has ended.
    bool Change(VoiceId voice, float volume, std::optional<Vec2> position);
    void SetPaused(VoiceId voice, bool paused);
    void Stop(VoiceId voice);
    /// False while it is paused.
    bool IsPlaying(VoiceId voice) const;

    /// The master volume, 0 to 1.
    float ListenerVolume() const { return listenerVolume_; }
    void SetListenerVolume(float volume) { listenerVolume_ = Clamp01(volume); }
    /// With no place, every sound is heard in full.
    void SetListenerPosition(std::optional<Vec2> position) { listenerPosition_ = position; }
    /// How loud a voice is heard, 0 to 1.
    float Loudness(VoiceId voice) const;

    Event<const AudioClip&> Played;

private:
    struct Voice {
        VoiceId Id;
        AudioClip Clip;
        VoiceSettings Settings;
        double SecondsLeft;
        bool IsPaused = false;
    };

    float Loudness(const Voice& voice) const;
    float Pan(const Voice& voice) const;
    void Update();
    void OpenDevice();
    void Send(const Voice& voice);

    std::vector<Voice> voices_;
    std::uint64_t voicesStarted_ = 0;
    float listenerVolume_ = 1;
    std::optional<Vec2> listenerPosition_;

    bool wantsDevice_ = false;
    bool inBackground_ = false;
    double lastUpdate_;
    std::unique_ptr<AudioDevice> device_;
    Subscription frames_;
    Subscription pauses_;
};

/// Plays the sound with that key once, over whatever else is playing.
void PlayOneShot(std::string_view key, float volume = 1);
/// The same, from a place in the world.
void PlayOneShotAt(std::string_view key, Vec2 position, float volume = 1);

} // namespace zephyrant
