#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/ui/Slider.h"

namespace zephyrant {

/// A scene's music: has the SoundManager play `Clip` from when it is enabled.
class BackgroundMusic : public Component {
public:
    AudioClip Clip;
    /// Brings the earlier music back when this is disabled: for a boss.
    bool Temporary = false;

    static void Describe(auto& type) {
        Component::Describe(type);
        type.Field("Clip", &BackgroundMusic::Clip);
        type.Field("Temporary", &BackgroundMusic::Temporary);
    }

    void OnEnable() override;
    void OnDisable() override;

private:
    AudioClip earlier_;
};

/// Binds two sliders to the SoundManager's volumes.
class SoundManagerUI : public Component {
public:
    Handle<Slider> MusicSlider;
    Handle<Slider> EffectSlider;

    static void Describe(auto& type) {
        Component::Describe(type);
        type.Field("MusicSlider", &SoundManagerUI::MusicSlider);
        type.Field("EffectSlider", &SoundManagerUI::EffectSlider);
    }

    void OnStart() override;
};

/// Gives the button on its object a sound, which the SoundManager's switch and volume do not affect.
class PlaySoundOnClick : public Component {
public:
    AudioClip Clip;

    static void Describe(auto& type) {
        Component::Describe(type);
        type.Field("Clip", &PlaySoundOnClick::Clip);
    }

    void OnStart() override;
};

} // namespace zephyrant
