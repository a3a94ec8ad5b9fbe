/*
 * Plays music and effects through two audio sources made on demand, with the settings kept in
 * Preferences. Setters store the value first and then adjust a source only if it exists; a source
 * made later reads the stored volume. PlayMusic either repeats the stored track or starts a
 * routine that steps through the playlist, and both ways end in PlayCurrent.
 */
#include "engine/audio/SoundManager.h"

#include "engine/extensions/CollectionExtensions.h"
#include "engine/host/Quillon.h"
#include "platform/device/Preferences.h"
#include "platform/scene/RoutineRunner.h"
#include "platform/scene/TypeBuilder.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"

namespace zephyrant {

ZEPHYRANT_COMPONENT(SoundManager);

namespace {

constexpr float DefaultVolume = 0.5f;

Preferences& Stored() {
    return Service<Preferences>();
}

AudioSource& MakeSource(std::string name, float volume, bool loop) {
    auto& source = SceneObject::Create(std::move(name)).AddComponent<AudioSource>();
    source.PlayOnAwake = false;
    source.Volume = volume;
    source.Loop = loop;
    // The source removes its own object when the scene changes. The handle to it then tests as
    // empty, and the next call that needs a source makes a new one.
    source.Keep(Quillon::OnSceneChanged().Subscribe([&source] { source.Object().Destroy(); }));
    return source;
}

void Bind(Toggle& toggle, bool isOn, void (*set)(bool)) {
    // Set before subscribing, so that showing the stored value cannot call the setter, which for
    // the music switch would restart the music.
    toggle.SetOn(isOn);
    toggle.Keep(toggle.OnValueChanged.Subscribe(set));
}

void Bind(Slider& slider, float value, void (*set)(float)) {
    slider.SetValue(value);
    slider.Keep(slider.OnValueChanged.Subscribe(set));
}

} // namespace

AudioSource& SoundManager::MusicSource() {
    if (!musicSource_)
        musicSource_ = MakeSource("Music Audio Source", MusicVolume(), IsLoop);
    return *musicSource_;
}

AudioSource& SoundManager::EffectSource() {
    if (!effectSource_)
        effectSource_ = MakeSource("Effect Audio Source", EffectVolume(), false);
    return *effectSource_;
}

bool SoundManager::HasMusic() {
    // A switch that was never stored counts as on.
    return MusicCount() > 0 && Extensions::ToBool(Stored().GetInt(MusicOnPref, 1));
}

void SoundManager::SetHasMusic(bool on) {
    // Stored before anything else, because PlayMusic asks HasMusic, which reads it. For the same
    // reason the branch below stops the source itself: StopMusic does nothing once the switch is
    // off.
    Stored().SetInt(MusicOnPref, on);
    if (on)
        PlayMusic();
    else if (const auto source = Instance().musicSource_)
        source->Stop();
}

bool SoundManager::HasEffect() {
    return Extensions::ToBool(Stored().GetInt(EffectOnPref, 1));
}

void SoundManager::SetHasEffect(bool on) {
    Stored().SetInt(EffectOnPref, on);
}

float SoundManager::MusicVolume() {
    return Stored().GetFloat(MusicVolumePref, DefaultVolume);
}

void SoundManager::SetMusicVolume(float volume) {
    Stored().SetFloat(MusicVolumePref, volume);
    if (const auto source = Instance().musicSource_)
        source->Volume = volume;
}

float SoundManager::EffectVolume() {
    return Stored().GetFloat(EffectVolumePref, DefaultVolume);
}

void SoundManager::SetEffectVolume(float volume) {
    Stored().SetFloat(EffectVolumePref, volume);
    if (const auto source = Instance().effectSource_)
        source->Volume = volume;
}

bool SoundManager::IsPlayingMusic() {
    const auto source = Instance().musicSource_;
    return source && source->IsPlaying();
}

bool SoundManager::IsPlayingEffect() {
    const auto source = Instance().effectSource_;
    return source && source->IsPlaying();
}

AudioClip SoundManager::CurrentMusic() {
    // IsPlayingMusic has already made sure that there is a source.
    return IsPlayingMusic() ? Instance().musicSource_->Clip : AudioClip();
}

void SoundManager::ShuffleMusics() {
    if (!HasMusic())
        return;
    Instance().MusicSource();
    ListExtensions::Shuffle(Instance().Musics);
}

void SoundManager::PlayMusic() {
    if (!HasMusic())
        return;
    SoundManager& manager = Instance();
    // PlayCurrent uses the source without a test, so it must exist before either branch.
    manager.MusicSource();
    // Two running routines would both advance currentMusicIndex_ and cut off each other's tracks.
    manager.StopRoutine(manager.autoPlay_);
    if (manager.IsLoop) {
        manager.currentMusicIndex_ = Stored().GetInt(CurrentMusicPref);
        manager.PlayCurrent();
    } else {
        manager.autoPlay_ = manager.StartRoutine(manager.AutoPlay());
    }
}

void SoundManager::PlayMusic(int index) {
    // Both copies are needed: looping reads the preference, AutoPlay the field. They are set even
    // while the music is switched off, so this track is the one that starts when it is switched
    // on.
    Instance().currentMusicIndex_ = index;
    Stored().SetInt(CurrentMusicPref, index);
    PlayMusic();
}

void SoundManager::PlayCurrent() {
    // This also makes the playlist start over: after the last of three tracks AutoPlay counts up
    // to 3, which becomes 0 here. The playlist must not be empty, which callers ensure through
    // HasMusic.
    if (currentMusicIndex_ < 0 || currentMusicIndex_ >= MusicCount())
        currentMusicIndex_ = 0;
    musicSource_->Clip = Musics[currentMusicIndex_];
    musicSource_->Play();
}

Routine SoundManager::AutoPlay() {
    // The switch is looked at between tracks, after the index has moved on. If it goes off during
    // track 1, the loop ends with 2, and that is stored as the track to go on with.
    for (; HasMusic(); ++currentMusicIndex_) {
        // The source may have gone with its scene during the wait.
        if (!musicSource_)
            co_return;
        PlayCurrent();
        co_await WaitSeconds(musicSource_->Clip.Length());
    }
    Stored().SetInt(CurrentMusicPref, currentMusicIndex_);
}

void SoundManager::StopMusic() {
    if (const auto source = Instance().musicSource_; source && HasMusic())
        source->Stop();
}

void SoundManager::PauseMusic() {
    if (const auto source = Instance().musicSource_; source && HasMusic())
        source->Pause();
}

void SoundManager::ResumeMusic() {
    if (const auto source = Instance().musicSource_; source && HasMusic())
        source->Resume();
}

void SoundManager::PlayEffect(const AudioClip& clip) {
    if (HasEffect())
        Instance().EffectSource().PlayOneShot(clip);
}

void SoundManager::PlayEffect(const AudioClip& clip, Vec2 position) {
    if (!HasEffect())
        return;
    Instance().EffectSource();
    PlayOneShotAt(clip.Key(), position);
}

void SoundManager::AddListeners(Toggle& musicToggle, Slider& musicSlider, Toggle& effectToggle, Slider& effectSlider) {
    Bind(musicToggle, HasMusic(), SetHasMusic);
    Bind(effectToggle, HasEffect(), SetHasEffect);
    AddListeners(musicSlider, effectSlider);
}

void SoundManager::AddListeners(Slider& musicSlider, Slider& effectSlider) {
    Bind(musicSlider, MusicVolume(), SetMusicVolume);
    Bind(effectSlider, EffectVolume(), SetEffectVolume);
}

void SoundManager::OnCreate() {
    // A second manager makes no sources and starts no music.
    if (&Instance() != this)
        return;
    MusicSource();
    EffectSource();
    if (IsPlayingOnAwake)
        PlayMusic();
}

void SoundManager::OnPause(bool paused) {
    if (paused)
        PauseMusic();
    else
        ResumeMusic();
}

// Puts the switches and volumes back to their defaults, but leaves the stored track index as it
// is.
void SoundManager::OnQuit() {
    Stored().SetInt(MusicOnPref, 1);
    Stored().SetInt(EffectOnPref, 1);
    Stored().SetFloat(MusicVolumePref, DefaultVolume);
    Stored().SetFloat(EffectVolumePref, DefaultVolume);
}

} // namespace zephyrant
