#pragma once

#include "engine/editor/InspectorAttributes.h"
#include "engine/host/Singleton.h"
#include "platform/audio/AudioSource.h"

namespace zephyrant {

class Slider;
class Toggle;

/// Plays a playlist and sound effects, with switches and volumes that hold for one run. Its two sources belong to the
/// scene in which they were made, so a scene load silences it until it is asked to play again.
class SoundManager : public Singleton<SoundManager> {
public:
    static constexpr std::string_view MusicOnPref = "___MUSIC_ON___";
    static constexpr std::string_view EffectOnPref = "___EFFECT_ON___";
    static constexpr std::string_view MusicVolumePref = "___MUSIC_VOLUME___";
    static constexpr std::string_view EffectVolumePref = "___EFFECT_VOLUME___";
    static constexpr std::string_view CurrentMusicPref = "___CURRENT_MUSIC___";

    std::vector<AudioClip> Musics;
    bool IsPlayingOnAwake = false;
    /// Repeats the stored track rather than stepping through the playlist.
    bool IsLoop = true;

    static void Describe(auto& type) {
        Component::Describe(type);
        type.With(ComponentMenuAttribute{"QuillonEngine/Sound Manager"});
        type.Field("Musics", &SoundManager::Musics);
        type.Field("IsPlayingOnAwake", &SoundManager::IsPlayingOnAwake);
        type.Field("IsLoop", &SoundManager::IsLoop);
    }

    /// There is a playlist and the music switch is on.
    static bool HasMusic();
    static void SetHasMusic(bool on);
    static bool HasEffect();
    /// An effect that is playing is not cut.
    static void SetHasEffect(bool on);
    static float MusicVolume();
    static void SetMusicVolume(float volume);
    static float EffectVolume();
    static void SetEffectVolume(float volume);
    static bool Loop() { return Instance().IsLoop; }
    /// A music source that exists keeps the looping it was made with.
    static void SetLoop(bool loop) { Instance().IsLoop = loop; }

    static bool IsPlayingMusic();
    static bool IsPlayingEffect();
    static int MusicCount() { return static_cast<int>(Instance().Musics.size()); }
    /// None unless music is playing.
    static AudioClip CurrentMusic();

    static void AddMusic(AudioClip clip) { Instance().Musics.push_back(std::move(clip)); }
    static void ShuffleMusics();
    static void PlayMusic();
    /// An index outside the playlist plays its first track.
    static void PlayMusic(int index);
    static void StopMusic();
    static void PauseMusic();
    static void ResumeMusic();
    static void PlayEffect(const AudioClip& clip);
    /// At full volume, whatever the effect volume.
    static void PlayEffect(const AudioClip& clip, Vec2 position);

    /// Binds a settings screen.
    static void AddListeners(Toggle& musicToggle, Slider& musicSlider, Toggle& effectToggle, Slider& effectSlider);
    static void AddListeners(Slider& musicSlider, Slider& effectSlider);

    void OnCreate() override;
    void OnPause(bool paused) override;
    void OnQuit() override;

private:
    AudioSource& MusicSource();
    AudioSource& EffectSource();
    void PlayCurrent();
    Routine AutoPlay();

    Handle<AudioSource> musicSource_;
    Handle<AudioSource> effectSource_;
    Handle<RunningRoutine> autoPlay_;
    int currentMusicIndex_ = 0;
};

} // namespace zephyrant
