#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zephyrant::bake {

using Words = std::vector<std::string>;

/// One run of SoX's oscillators and effects, shaped by an envelope. Times are in seconds.
struct SynthLayer {
    Words Oscillators;
    Words Effects;
    float Length = 0;
    float Start = 0;
    float Attack = 0.002f;
    float Hold = 0;
    float Decibels = 0;
};

struct Note {
    int Step = 0; ///< Sixteenths from the start of the recipe.
    int Steps = 1;
    std::optional<int> Pitch; ///< MIDI number; none plays the instrument as it was rendered.
    float Velocity = 1;
};

struct Track {
    std::string Instrument;
    std::vector<Note> Notes;
    float Decibels = 0;
    float Pan = 0;    ///< -1 is left, 1 is right.
    bool Dry = false; ///< Bypasses the recipe's effects.
};

struct Chord {
    int Root = 0; ///< Semitones above C.
    int Third = 4;
    int Fifth = 7;
    int Seventh = 12; ///< A triad doubles its root instead.
};

enum class RecipeKind { Instrument, Sound, Music };

struct Recipe {
    RecipeKind Kind = RecipeKind::Sound;
    std::string Name;
    std::string Origin; ///< "file:line", for messages.
    std::vector<SynthLayer> Layers;
    std::vector<Track> Tracks;
    std::vector<Chord> Chords; ///< One for each bar.
    Words Effects;
    float Tempo = 120; ///< Quarter notes a minute.
    int StepsPerBar = 16;
    float Loudness = -18;         ///< Decibels of RMS below full scale.
    std::optional<float> Release; ///< Seconds an instrument takes to stop; none lets it ring out.
    std::optional<float> Loop;    ///< Seconds after which the recipe repeats seamlessly.

    float SecondsPerStep() const { return 15 / Tempo; }
};

/// Reads a recipe file (see docs/sound.md). Throws with file and line when it is malformed.
std::vector<Recipe> ReadRecipes(const std::string& path);

} // namespace zephyrant::bake
