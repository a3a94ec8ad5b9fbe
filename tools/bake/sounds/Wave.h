#pragma once

#include <cstddef>
#include <vector>

namespace zephyrant::bake {

/// Frames a second of everything baked; the game opens its audio device at the same rate.
inline constexpr int BakedSampleRate = 32000;

size_t FramesIn(float seconds);
float Gain(float decibels);

/// Interleaved samples, full scale at 1.
struct Wave {
    int Channels = 1;
    std::vector<float> Samples;

    size_t Frames() const { return Samples.size() / Channels; }
    void GrowTo(size_t frames);
    void Scale(float gain);
    float Peak() const;
    float Rms() const;
    /// The RMS of the loudest tenth of a second, which is about how loud a short sound seems.
    float LoudestRms() const;

    /// Adds a wave with the same channels, growing as needed.
    void Add(const Wave& other, size_t firstFrame = 0);
    /// Adds a mono wave at a place between the speakers, growing as needed.
    void AddPanned(const Wave& mono, size_t firstFrame, float gain, float pan);
    /// Folds whatever rings past `frames` back onto the start, so that the wave loops without a seam.
    void WrapAt(size_t frames);
    void TrimSilentTail();
    /// Rounds off peaks so that they stay clear of full scale after lossy encoding.
    void SoftenPeaks();
};

} // namespace zephyrant::bake
