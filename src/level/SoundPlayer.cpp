/*
 * Plays clips given directly or by path, both through PlaySoundClip.
 */
#include "level/SoundPlayer.h"

#include "platform/audio/AudioSource.h"
#include "platform/scene/TypeBuilder.h"

namespace zephyrant {

ZEPHYRANT_COMPONENT(SoundPlayer);

void SoundPlayer::PlaySound(std::string_view path) {
    PlaySoundClip(AudioClip::Find(path));
}

void SoundPlayer::PlaySoundClip(const AudioClip& clip) {
    // Found or added at the first sound, then kept for later ones.
    if (!source_)
        source_ = Object().GetOrAddComponent<AudioSource>();
    source_->PlayOneShot(clip);
}

} // namespace zephyrant
