#pragma once

#include "Recipe.h"

namespace zephyrant::bake {

/// Where a pattern plays. Bars count from 1; an empty list plays it once from the start.
struct PatternPlacement {
    std::string Bars;
    int ChordOctave = 3;
    int Transpose = 0; ///< Semitones.
};

/// Reads a chord symbol such as "F#m7".
Chord ParseChord(const std::string& symbol);

/// Repeats a pattern over its bars and resolves chord tones against the recipe's chords.
std::vector<Note> ExpandPattern(const Words& pattern, const PatternPlacement& placement, const Recipe& recipe);

} // namespace zephyrant::bake
