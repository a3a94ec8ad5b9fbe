#pragma once

#include "Recipe.h"
#include "Wave.h"

namespace zephyrant::bake {

/// Runs the SoX program, always in its repeatable mode. Every operation throws when SoX fails.
class Sox {
public:
    /// Samples travel through two files whose names begin with `scratchPrefix`.
    explicit Sox(const std::string& scratchPrefix);
    Sox(const Sox&) = delete;
    Sox& operator=(const Sox&) = delete;
    ~Sox();

    /// Mixes the oscillators to mono and runs the effects over them.
    Wave Synthesize(float seconds, const Words& oscillators, const Words& effects) const;
    /// The result is longer than `wave`, leaving echoes and reverberation room to die away.
    Wave Process(Wave wave, const Words& effects) const;
    /// Whole or not at all.
    void EncodeOgg(const Wave& wave, const std::string& path, int quality) const;

private:
    void WriteInput(const Wave& wave) const;
    Wave ReadOutput(int channels) const;

    std::string input_;
    std::string output_;
};

} // namespace zephyrant::bake
