/*
 * Renders a recipe by laying its synth layers and its tracks into one mix, then finishing that mix
 * as a whole. Notes come from takes that `Take` renders through `RenderLayers` on first use and
 * keeps for later recipes; a pitched note is then resampled from its octave's take. Tracks marked
 * dry gather on a bus of their own and so skip the recipe's effects. An instrument must be added
 * before a recipe that plays it is rendered, since an unknown name throws.
 */
#include "Studio.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace zephyrant::bake {
namespace {

constexpr int ConcertPitch = 69;
constexpr float ConcertFrequency = 440;
constexpr float OffBeatVelocity = 0.82f;

float PitchRatio(int semitones) {
    return std::exp2(static_cast<float>(semitones) / 12);
}

/// Replaces each "{ratio}" by that multiple of the note's frequency.
Words Tune(Words words, float frequency) {
    for (std::string& word : words) {
        // The digits written in hold no brace, so searching again from `open` moves on to the next
        // placeholder. At 440 Hz "{0.5}" becomes "220.000000"; `stof` stops reading at the "}".
        for (size_t open = 0; (open = word.find('{')) != std::string::npos;) {
            const size_t close = word.find('}', open);
            if (close == std::string::npos)
                throw std::runtime_error("'" + word + "' lacks its '}'");
            word.replace(open, close - open + 1, std::to_string(frequency * std::stof(word.substr(open + 1))));
        }
    }
    return words;
}

// Rises linearly over the attack, stays full for the hold, then falls as a cube to nothing at the
// layer's end. With a length of 1 s and a decay from 0.2 s, `left` at 0.6 s is 0.4 / 0.8 = 0.5,
// for a gain of 0.125.
void ApplyEnvelope(Wave& wave, const SynthLayer& layer) {
    wave.Samples.resize(FramesIn(layer.Length));
    const float decayStart = layer.Attack + layer.Hold;
    for (size_t i = 0; i < wave.Samples.size(); ++i) {
        const float time = static_cast<float>(i) / BakedSampleRate;
        const float left = std::min(1.0f, (layer.Length - time) / (layer.Length - decayStart));
        wave.Samples[i] *= std::min(1.0f, time / layer.Attack) * left * left * left;
    }
}

void Normalize(Wave& wave, float measured, float decibels) {
    // Written as a negation so that NaN is refused along with zero.
    if (!(measured > 0))
        throw std::runtime_error("the result is silent");
    wave.Scale(Gain(decibels) / measured);
}

/// Catmull-Rom resampling; `speed` 2 is an octave up.
Wave Resample(const Wave& source, double speed, size_t maxFrames) {
    Wave result;
    const std::vector<float>& s = source.Samples;
    // Giving up the last three frames keeps `s[i + 2]` inside the source at the final position.
    result.Samples.resize(std::min(maxFrames, static_cast<size_t>(static_cast<double>(s.size() - 3) / speed)));
    for (size_t frame = 0; frame < result.Samples.size(); ++frame) {
        const double position = static_cast<double>(frame) * speed;
        const auto i = static_cast<size_t>(position);
        const auto t = static_cast<float>(position - static_cast<double>(i));
        const float a = i == 0 ? 0 : s[i - 1], b = s[i], c = s[i + 1], d = s[i + 2];
        result.Samples[frame] = b + t / 2 * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)));
    }
    return result;
}

} // namespace

Wave Studio::Render(const Recipe& recipe) {
    const bool isMusic = recipe.Kind == RecipeKind::Music;
    Wave mix{isMusic ? 2 : 1, {}};
    Wave dry = mix;
    mix.AddPanned(RenderLayers(recipe, ConcertFrequency), 0, 1, 0);
    for (const Track& track : recipe.Tracks)
        PlayTrack(recipe, track, track.Dry ? dry : mix);
    if (!recipe.Effects.empty() && mix.Peak() > 0)
        mix = sox_.Process(std::move(mix), recipe.Effects);
    // The dry bus joins after the effects but before looping and levelling, which must see the
    // complete sound.
    mix.Add(dry);

    // Folding comes after the effects so that their tails carry over into the start of the loop.
    // The minimum of one frame keeps `WrapAt` from dividing by zero.
    if (recipe.Loop)
        mix.WrapAt(std::max<size_t>(1, FramesIn(*recipe.Loop)));
    Normalize(mix, isMusic ? mix.Rms() : mix.LoudestRms(), recipe.Loudness);
    if (!recipe.Loop)
        mix.TrimSilentTail();
    // Has to follow `Normalize`, whose gain can lift peaks past the knee again.
    mix.SoftenPeaks();
    return mix;
}

Wave Studio::RenderLayers(const Recipe& recipe, float frequency) const {
    Wave mix;
    for (const SynthLayer& layer : recipe.Layers) {
        Wave wave = sox_.Synthesize(layer.Length, Tune(layer.Oscillators, frequency), Tune(layer.Effects, frequency));
        ApplyEnvelope(wave, layer);
        // Levelled after the envelope, so `Decibels` sets how loud the layer is in the mix
        // whatever its oscillators and effects gave.
        Normalize(wave, wave.LoudestRms(), layer.Decibels);
        mix.Add(wave, FramesIn(layer.Start));
    }
    return mix;
}

const Wave& Studio::Take(const Recipe& instrument, int pitch) {
    // An empty wave marks a take not yet rendered. The reference handed out stays valid as more
    // takes are added, because a map doesn't move its elements.
    Wave& take = takes_[{instrument.Name, pitch}];
    if (take.Samples.empty()) {
        take = RenderLayers(instrument, ConcertFrequency * PitchRatio(pitch - ConcertPitch));
        Normalize(take, take.LoudestRms(), 0);
    }
    return take;
}

Wave Studio::RenderNote(const Recipe& instrument, const Note& note, float seconds) {
    if (!note.Pitch)
        return Take(instrument, ConcertPitch);

    // The take sits in the middle of the octave, so no note is shifted by more than six semitones.
    // Pitch 60 uses take 66 at speed 0.707, and pitch 71 uses the same take at 1.335.
    const int takePitch = *note.Pitch / 12 * 12 + 6;
    const Wave& take = Take(instrument, takePitch);
    const float speed = PitchRatio(*note.Pitch - takePitch);
    if (!instrument.Release)
        return Resample(take, speed, SIZE_MAX);

    const size_t held = FramesIn(seconds);
    const size_t release = FramesIn(*instrument.Release);
    Wave wave = Resample(take, speed, held + release);
    // The fade after the held part is quadratic: halfway through the release the gain is 0.25. A
    // take that ends before `held` never enters this loop.
    for (size_t i = held; i < wave.Samples.size(); ++i) {
        const float left = 1 - static_cast<float>(i - held) / static_cast<float>(release);
        wave.Samples[i] *= left * left;
    }
    return wave;
}

void Studio::PlayTrack(const Recipe& recipe, const Track& track, Wave& bus) {
    const auto instrument = instruments_.find(track.Instrument);
    if (instrument == instruments_.end())
        throw std::runtime_error("no instrument named " + track.Instrument);
    const float step = recipe.SecondsPerStep();
    for (const Note& note : track.Notes) {
        // Steps 0, 4, 8 and so on sound at full velocity, the others at 0.82 of it.
        const float accent = note.Step % 4 == 0 ? 1 : OffBeatVelocity;
        bus.AddPanned(RenderNote(instrument->second, note, step * static_cast<float>(note.Steps)),
                      FramesIn(step * static_cast<float>(note.Step)), Gain(track.Decibels) * note.Velocity * accent,
                      track.Pan);
    }
}

} // namespace zephyrant::bake
