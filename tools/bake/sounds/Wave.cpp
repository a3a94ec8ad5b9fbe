/*
 * Holds the sample arithmetic for mixing, measuring and finishing waves. Mixing grows the target
 * as needed, while `WrapAt` and `TrimSilentTail` set its final length. Positions are given in
 * frames and multiplied by the channel count to reach the interleaved samples.
 */
#include "Wave.h"

#include <algorithm>
#include <cmath>

namespace zephyrant::bake {
namespace {

constexpr float LoudnessWindow = 0.1f; // seconds
constexpr float SilenceLevel = 0.0005f;
constexpr float Knee = 0.55f;
constexpr float Ceiling = 0.8f;

} // namespace

size_t FramesIn(float seconds) {
    return static_cast<size_t>(std::lround(double{seconds} * BakedSampleRate));
}

// Decibels of amplitude, hence the 20: -20 dB gives 0.1.
float Gain(float decibels) {
    return std::pow(10.0f, decibels / 20);
}

void Wave::GrowTo(size_t frames) {
    Samples.resize(std::max(Samples.size(), frames * Channels));
}

void Wave::Scale(float gain) {
    for (float& sample : Samples)
        sample *= gain;
}

float Wave::Peak() const {
    float peak = 0;
    for (const float sample : Samples)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

float Wave::Rms() const {
    double energy = 0;
    for (const float sample : Samples)
        energy += sample * sample;
    return Samples.empty() ? 0 : static_cast<float>(std::sqrt(energy / static_cast<double>(Samples.size())));
}

float Wave::LoudestRms() const {
    // Keeps a running sum of squares over the last 0.1 s, 3200 frames. A shorter sound is still
    // divided by the full window, so 800 mono samples at 0.5 measure 0.25, not 0.5.
    const size_t window = FramesIn(LoudnessWindow) * Channels;
    double energy = 0;
    double loudest = 0;
    for (size_t i = 0; i < Samples.size(); ++i) {
        energy += Samples[i] * Samples[i];
        if (i >= window)
            energy -= Samples[i - window] * Samples[i - window];
        loudest = std::max(loudest, energy);
    }
    return static_cast<float>(std::sqrt(loudest / static_cast<double>(window)));
}

void Wave::Add(const Wave& other, size_t firstFrame) {
    GrowTo(firstFrame + other.Frames());
    for (size_t i = 0; i < other.Samples.size(); ++i)
        Samples[firstFrame * Channels + i] += other.Samples[i];
}

void Wave::AddPanned(const Wave& mono, size_t firstFrame, float gain, float pan) {
    GrowTo(firstFrame + mono.Frames());
    for (int channel = 0; channel < Channels; ++channel) {
        // Square roots keep the summed power of both sides constant. Pan 0 leaves each at `gain`;
        // pan -1 gives the left 1.414 times that and the right nothing.
        const float channelGain = gain * std::sqrt(channel == 0 ? 1 - pan : 1 + pan);
        for (size_t i = 0; i < mono.Samples.size(); ++i)
            Samples[(firstFrame + i) * Channels + channel] += mono.Samples[i] * channelGain;
    }
}

void Wave::WrapAt(size_t frames) {
    const size_t length = frames * Channels;
    // The remainder lets a tail longer than the loop go round repeatedly: with length 4, sample 9
    // lands on 1. A wave shorter than the loop is padded with silence by the resize.
    for (size_t i = length; i < Samples.size(); ++i)
        Samples[i % length] += Samples[i];
    Samples.resize(length);
}

void Wave::TrimSilentTail() {
    while (!Samples.empty() && std::abs(Samples.back()) < SilenceLevel)
        Samples.pop_back();
    // The loop drops single samples and may stop inside a frame; seven stereo samples are cut to
    // six here.
    Samples.resize(Frames() * Channels);
}

void Wave::SoftenPeaks() {
    for (float& sample : Samples) {
        const float excess = std::abs(sample) - Knee;
        // Levels up to 0.55 pass unchanged and larger ones bend towards 0.8 without exceeding it:
        // 0.8 itself becomes about 0.74.
        if (excess > 0)
            sample = std::copysign(Knee + (Ceiling - Knee) * std::tanh(excess / (Ceiling - Knee)), sample);
    }
}

} // namespace zephyrant::bake
