#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"

namespace zephyrant {

class AudioSource;

/// Plays one-shot sounds on its object's AudioSource, which it adds if there is none.
class SoundPlayer : public Component {
public:
    /// A path that names no sound plays nothing.
    void PlaySound(std::string_view path);
    void PlaySoundClip(const AudioClip& clip);

    static void Describe(auto& type) {
        Component::Describe(type);
        type.Operation("PlaySound", &SoundPlayer::PlaySound);
        type.Operation("PlaySoundClip", &SoundPlayer::PlaySoundClip);
    }

private:
    Handle<AudioSource> source_;
};

} // namespace zephyrant
