/*
 * Connects scene objects to sound: music that changes with a component, volume sliders and button
 * clicks. BackgroundMusic notes the current piece before it switches, so that OnDisable can
 * restore it.
 */
#include "engine/audio/SoundComponents.h"

#include "engine/audio/SoundManager.h"
#include "platform/scene/TypeBuilder.h"
#include "platform/ui/Button.h"

namespace zephyrant {

ZEPHYRANT_COMPONENT(BackgroundMusic);
ZEPHYRANT_COMPONENT(SoundManagerUI);
ZEPHYRANT_COMPONENT(PlaySoundOnClick);

namespace {

/// Adds the clip to the playlist if need be. The piece that is playing goes on.
void SwitchTo(const AudioClip& clip) {
    if (clip == SoundManager::CurrentMusic())
        return;
    if (!clip) {
        SoundManager::StopMusic();
        return;
    }
    const std::vector<AudioClip>& playlist = SoundManager::Instance().Musics;
    // A clip that is not found gets the list's size as its index, which is where AddMusic then
    // puts it: 3 in a list of three.
    const auto index = static_cast<int>(std::ranges::find(playlist, clip) - playlist.begin());
    if (index == SoundManager::MusicCount())
        SoundManager::AddMusic(clip);
    SoundManager::PlayMusic(index);
}

} // namespace

void BackgroundMusic::OnEnable() {
    earlier_ = SoundManager::CurrentMusic();
    SwitchTo(Clip);
}

void BackgroundMusic::OnDisable() {
    // Music that something else has started meanwhile is left alone.
    if (Temporary && !SoundManager::IsMissingInScene() && SoundManager::CurrentMusic() == Clip)
        SwitchTo(earlier_);
}

void SoundManagerUI::OnStart() {
    SoundManager::AddListeners(*MusicSlider, *EffectSlider);
}

void PlaySoundOnClick::OnStart() {
    Keep(RequireComponent<Button>().OnClick.Subscribe([this] { PlayOneShotAt(Clip.Key(), {0, 0}); }));
}

} // namespace zephyrant
