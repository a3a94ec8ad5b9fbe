/*
 * Ties voices of the shared Audio service to a scene object. A source holds one voice for its
 * clip, updated at each LateUpdate until it ends or is stopped, and a list of one-shots, which
 * keep the volume and place they started with. The listener passes its object's position to the
 * same service and withdraws it when disabled.
 */
#include "platform/audio/AudioSource.h"

#include "platform/scene/TypeBuilder.h"

namespace zephyrant {

ZEPHYRANT_COMPONENT(AudioSource);
ZEPHYRANT_COMPONENT(AudioListener);

void AudioSource::Play() {
    StopClip();
    if (!Clip || !IsActiveAndEnabled())
        return;
    voice_ = Service<Audio>().Play(Clip, {Volume, Loop, Place()});
    following_ = Application::Current().On(Phase::LateUpdate).Subscribe([this] {
        if (!Service<Audio>().Change(voice_, Volume, Place()))
            following_ = {};
    });
}

void AudioSource::Stop() {
    StopClip();
    for (const VoiceId voice : std::exchange(oneShots_, {}))
        Service<Audio>().Stop(voice);
}

void AudioSource::Pause() {
    SetPaused(true);
}

void AudioSource::Resume() {
    SetPaused(false);
}

void AudioSource::PlayOneShot(const AudioClip& clip) {
    Audio& audio = Service<Audio>();
    // Besides Stop, only this call drops ids, so ended ones stay in the list until the next
    // one-shot.
    std::erase_if(oneShots_, [&](VoiceId voice) { return !audio.IsPlaying(voice); });
    oneShots_.push_back(audio.Play(clip, {.Volume = Volume, .Position = Place()}));
}

bool AudioSource::IsPlaying() const {
    const auto plays = [](VoiceId voice) { return Service<Audio>().IsPlaying(voice); };
    return plays(voice_) || std::ranges::any_of(oneShots_, plays);
}

void AudioSource::OnEnable() {
    if (PlayOnAwake)
        Play();
}

void AudioSource::StopClip() {
    // Unsubscribes before the voice is forgotten; with `voice_` back at None, a second call stops
    // nothing.
    following_ = {};
    if (voice_ != VoiceId::None)
        Service<Audio>().Stop(std::exchange(voice_, VoiceId::None));
}

std::optional<Vec2> AudioSource::Place() const {
    return Spatial ? std::optional(Object().Position()) : std::nullopt;
}

void AudioSource::SetPaused(bool paused) {
    Service<Audio>().SetPaused(voice_, paused);
}

void AudioListener::OnLateUpdate() {
    Service<Audio>().SetListenerPosition(Object().Position());
}

void AudioListener::OnDisable() {
    Service<Audio>().SetListenerPosition(std::nullopt);
}

} // namespace zephyrant
