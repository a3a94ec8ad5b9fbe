/*
 * Keeps the list of voices and passes their state on to an output device when there is one. The
 * list leads: voices start, run down and end in it even without a device. Update, at the end of
 * each frame, counts the time down, drops finished voices and sends the rest with fresh loudness
 * and pan. Change only stores its values, which that next pass delivers, while pausing is sent at
 * once.
 */
#include "platform/audio/Audio.h"

#include "platform/audio/AudioDevice.h"
#include "platform/base/Application.h"

namespace zephyrant {
namespace {

/// World units from the listener: all that is on screen is heard in full.
constexpr float FullLoudnessDistance = 9;
constexpr float SilenceDistance = 22;
constexpr float WidestPan = 0.6f;

/// Voices are kept in the order they started, which is that of their ids.
auto* FindVoice(auto& voices, VoiceId id) {
    // The pointer leads into the list, so it holds only until a voice is added or removed.
    const auto voice = std::ranges::lower_bound(voices, id, {}, [](const auto& each) { return each.Id; });
    return voice != voices.end() && voice->Id == id ? &*voice : nullptr;
}

} // namespace

Audio::Audio() : lastUpdate_(GameClock().RealTime()) {
    Application& application = Application::Current();
    frames_ = application.On(Phase::FrameEnd).Subscribe([this] { Update(); });
    pauses_ = application.PauseChanged.Subscribe([this](bool paused) {
        inBackground_ = paused;
        for (const Voice& voice : voices_)
            Send(voice);
    });
}

Audio::~Audio() = default;

VoiceId Audio::Play(const AudioClip& clip, const VoiceSettings& settings) {
    const float length = clip.Length();
    // A clip without length gets no voice, and Played is not raised.
    if (length <= 0)
        return VoiceId::None;
    const VoiceId id{++voicesStarted_};
    voices_.push_back({id, clip, settings, length});
    // Looping voices are left to Send. A one-shot that is silent at its start is not given to the
    // device, but still counts down in the list.
    if (const Voice& voice = voices_.back(); device_ && !settings.Loop && Loudness(voice) > 0)
        device_->Start(id, clip, false, Loudness(voice), Pan(voice));
    Played.Raise(clip);
    return id;
}

bool Audio::Change(VoiceId id, float volume, std::optional<Vec2> position) {
    Voice* voice = FindVoice(voices_, id);
    if (!voice)
        return false;
    voice->Settings.Volume = volume;
    voice->Settings.Position = position;
    return true;
}

void Audio::SetPaused(VoiceId id, bool paused) {
    if (Voice* voice = FindVoice(voices_, id)) {
        voice->IsPaused = paused;
        Send(*voice);
    }
}

void Audio::Stop(VoiceId id) {
    const Voice* voice = FindVoice(voices_, id);
    if (!voice)
        return;
    // After the erase the pointer no longer means this voice, so the device is told by id.
    voices_.erase(voices_.begin() + (voice - voices_.data()));
    if (device_)
        device_->Stop(id);
}

bool Audio::IsPlaying(VoiceId id) const {
    const Voice* voice = FindVoice(voices_, id);
    return voice && !voice->IsPaused;
}

float Audio::Loudness(VoiceId id) const {
    const Voice* voice = FindVoice(voices_, id);
    return voice ? Loudness(*voice) : 0;
}

float Audio::Loudness(const Voice& voice) const {
    const float volume = Clamp01(voice.Settings.Volume) * listenerVolume_;
    if (!voice.Settings.Position || !listenerPosition_)
        return volume;
    const float distance = glm::distance(*voice.Settings.Position, *listenerPosition_);
    // Full up to 9 units and silent from 22. At 15.5 the nearness is 6.5 / 13 = 0.5, and its
    // square leaves a quarter of the volume.
    const float nearness = Clamp01((SilenceDistance - distance) / (SilenceDistance - FullLoudnessDistance));
    return volume * nearness * nearness;
}

float Audio::Pan(const Voice& voice) const {
    if (!voice.Settings.Position || !listenerPosition_)
        return 0;
    // A sound 4.5 units to the right gives 0.5 and so a pan of 0.3; from 9 units on it stays at
    // 0.6.
    const float side = (voice.Settings.Position->x - listenerPosition_->x) / FullLoudnessDistance;
    return WidestPan * std::clamp(side, -1.0f, 1.0f);
}

void Audio::Update() {
    const double now = GameClock().RealTime();
    const double elapsed = now - std::exchange(lastUpdate_, now);
    if (wantsDevice_ && GameClock().Frame() > 1)
        OpenDevice();

    for (Voice& voice : voices_) {
        // Paused voices and those in the background keep their remaining time. Loops do not run
        // down, so they last until they are stopped.
        if (!voice.IsPaused && !inBackground_ && !voice.Settings.Loop)
            voice.SecondsLeft -= elapsed;
    }
    // The device is left to finish these by itself: it lags by a buffer.
    std::erase_if(voices_, [](const Voice& voice) { return voice.SecondsLeft <= 0; });

    for (const Voice& voice : voices_)
        Send(voice);
}

void Audio::OpenDevice() {
    // Cleared before the attempt, so a failure is not repeated every frame.
    wantsDevice_ = false;
    device_ = AudioDevice::Open();
    // Takes up the one-shots that began before there was a device; loops follow through Send in
    // the same update.
    for (const Voice& voice : voices_) {
        if (device_ && !voice.Settings.Loop)
            device_->Start(voice.Id, voice.Clip, false, Loudness(voice), Pan(voice));
    }
}

void Audio::Send(const Voice& voice) {
    if (!device_)
        return;
    // Music is exempt from the stop below and keeps its channel while silent.
    const float loudness = Loudness(voice);
    // A level may hold many looping sounds; only those in earshot take up a channel.
    if (voice.Settings.Loop && loudness > 0 && !device_->Holds(voice.Id))
        device_->Start(voice.Id, voice.Clip, true, loudness, Pan(voice));
    else if (voice.Settings.Loop && loudness <= 0 && !voice.Clip.IsMusic())
        device_->Stop(voice.Id);
    device_->Adjust(voice.Id, loudness, Pan(voice), voice.IsPaused || inBackground_);
}

void PlayOneShot(std::string_view key, float volume) {
    // The id is dropped, so the caller cannot change or stop this sound later.
    Service<Audio>().Play(AudioClip(key), {.Volume = volume});
}

void PlayOneShotAt(std::string_view key, Vec2 position, float volume) {
    Service<Audio>().Play(AudioClip(key), {.Volume = volume, .Position = position});
}

} // namespace zephyrant
