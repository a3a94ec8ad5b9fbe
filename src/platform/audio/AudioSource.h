#pragma once

#include "platform/audio/Audio.h"
#include "platform/scene/Component.h"

namespace zephyrant {

/// Plays clips from a scene object. Its own clip stops when it is disabled; one-shots ring out, so that a creature's
/// last cry outlives it.
class AudioSource final : public Component {
public:
    AudioClip Clip;
    float Volume = 1;
    bool Loop = false;
    /// Plays `Clip` whenever the source is enabled.
    bool PlayOnAwake = true;
    /// Heard from the object's place, and not at all from far away.
    bool Spatial = false;

    static void Describe(auto& type) {
        Component::Describe(type);
        type.Field("Clip", &AudioSource::Clip);
        type.Field("Volume", &AudioSource::Volume).Within(Fraction);
        type.Field("Loop", &AudioSource::Loop);
        type.Field("PlayOnAwake", &AudioSource::PlayOnAwake);
        type.Field("Spatial", &AudioSource::Spatial);
        type.Operation("Play", &AudioSource::Play);
        type.Operation("Stop", &AudioSource::Stop);
        type.Operation("PlayOneShot", &AudioSource::PlayOneShot);
    }

    /// Plays `Clip` from its start.
    void Play();
    void Stop();
    void Pause();
    void Resume();
    /// Plays a clip once, over whatever else the source is playing.
    void PlayOneShot(const AudioClip& clip);
    /// `Clip` or a one-shot is playing; false while paused.
    bool IsPlaying() const;

    void OnEnable() override;
    void OnDisable() override { StopClip(); }

private:
    void StopClip();
    std::optional<Vec2> Place() const;
    void SetPaused(bool paused);

    VoiceId voice_ = VoiceId::None;
    std::vector<VoiceId> oneShots_;
    /// Held only while `Clip` plays: most sources are idle, and cost nothing then.
    Subscription following_;
};

/// The ears: sounds with a place are heard from this object, usually the camera.
class AudioListener final : public Component {
public:
    void OnEnable() override { OnLateUpdate(); }
    void OnLateUpdate() override;
    void OnDisable() override;
};

} // namespace zephyrant
