/*
 * Expands the compact text of a pattern into timed notes. ExpandPattern first cuts the words into
 * figures, each a symbol with a length in steps, then repeats them over the requested bars and
 * turns each symbol into a hit, a rest or pitches. Chord tones depend on the bar in which they
 * start, so the recipe's chords must be complete by then. Malformed text ends in an exception
 * without file or line, which the caller has to add.
 */
#include "Pattern.h"

#include <cctype>
#include <map>
#include <sstream>
#include <stdexcept>

namespace zephyrant::bake {
namespace {

constexpr int Octave = 12;
constexpr float GhostVelocity = 0.45f;

struct Figure {
    std::string Symbol;
    int Steps;
};

/// Takes the leading note name off `text` and gives its semitones above C.
int TakeNoteName(std::string& text) {
    // The position in the string is the number of semitones: C is 0, E is 4, F is 5 and B is 11.
    const auto letter = text.empty() ? std::string::npos : std::string_view("C D EF G A B").find(text[0]);
    if (letter == std::string::npos)
        throw std::runtime_error("'" + text + "' is not a note");
    // A flat C gives -1 and a sharp B gives 12. Pitches can use these as they are, while
    // ParseChord folds them into one octave.
    const int accidental = text.size() < 2 ? 0 : (text[1] == '#') - (text[1] == 'b');
    text.erase(0, accidental == 0 ? 1 : 2);
    return static_cast<int>(letter) + accidental;
}

std::vector<Figure> ReadFigures(const Words& pattern, int stepsPerBar) {
    std::vector<Figure> figures;
    // A length holds for the words after it until another is given: "C4:2 E4 G4:8" lasts 2, 2 and
    // 8 steps. Runs of "xo." take one step a character and leave this length alone.
    int steps = 4;
    int position = 0;
    for (const std::string& word : pattern) {
        if (word == "|") {
            if (position % stepsPerBar != 0)
                throw std::runtime_error("a bar line falls inside bar " + std::to_string(position / stepsPerBar + 1));
        } else if (word.find_first_not_of("xo.") == std::string::npos) {
            for (const char hit : word)
                figures.push_back({hit == '.' ? "r" : std::string(1, hit), 1});
            position += static_cast<int>(word.size());
        } else {
            const auto colon = word.find(':');
            if (colon != std::string::npos)
                steps = std::stoi(word.substr(colon + 1));
            // Together with the check for an empty pattern this guarantees that ExpandPattern
            // moves forward and comes to an end.
            if (steps <= 0)
                throw std::runtime_error("'" + word + "' has no length");
            figures.push_back({word.substr(0, colon), steps});
            position += steps;
        }
    }
    if (figures.empty())
        throw std::runtime_error("the pattern is empty");
    return figures;
}

// Degrees above 7 continue in the next octave: 9 is (9 - 1) / 7 = 1 octave plus degree 2, so 14
// semitones. Degrees that fold to 4 or 6, such as 11 and 13, are refused, as is 0.
int ChordTone(const Chord& chord, int degree) {
    const int octaves = (degree - 1) / 7 * Octave;
    switch ((degree - 1) % 7 + 1) {
    case 1:
        return octaves;
    case 2:
        return octaves + 2;
    case 3:
        return octaves + chord.Third;
    case 5:
        return octaves + chord.Fifth;
    case 7:
        return octaves + chord.Seventh;
    default:
        throw std::runtime_error(std::to_string(degree) + " is not a chord tone");
    }
}

std::vector<int> Pitches(std::string symbol, int step, const PatternPlacement& placement, const Recipe& recipe) {
    if (symbol != "*" && !std::isdigit(static_cast<unsigned char>(symbol[0]))) {
        const int name = TakeNoteName(symbol);
        // TakeNoteName has left only the octave in `symbol`. "A4" gives 9 + (4 + 1) * 12 = 69, the
        // MIDI number of concert pitch.
        return {name + (std::stoi(symbol) + 1) * Octave};
    }
    // The step at which a figure starts picks the chord; a note held across a bar line keeps it.
    const auto bar = static_cast<size_t>(step / recipe.StepsPerBar);
    if (bar >= recipe.Chords.size())
        throw std::runtime_error("bar " + std::to_string(bar + 1) + " has no chord");
    const Chord& chord = recipe.Chords[bar];
    const int lowest = (placement.ChordOctave + 1) * Octave;
    if (symbol != "*")
        return {lowest + chord.Root + ChordTone(chord, std::stoi(symbol))};

    // Folding the chord into one octave makes its voices move by the smallest steps.
    std::vector<int> pitches;
    // With ChordOctave 3 the lowest note is 48, so an F major chord becomes 53, 57 and 48. A
    // seventh of 12 is skipped, because it would fold onto the root and sound it twice.
    for (const int interval : {0, chord.Third, chord.Fifth, chord.Seventh})
        if (interval != Octave)
            pitches.push_back(lowest + (chord.Root + interval) % Octave);
    return pitches;
}

/// The first step and the end step of each range in a list such as "1-8,17-24".
std::vector<std::pair<int, int>> ReadSpans(const std::string& bars, int stepsPerBar) {
    std::vector<std::pair<int, int>> spans;
    std::istringstream list(bars);
    for (std::string range; std::getline(list, range, ',');) {
        const int first = std::stoi(range);
        // Without a hyphen, `find` gives npos and adding 1 wraps to 0, so the whole text is read
        // again: "5" means bar 5 alone, steps 64 to 80 at 16 steps a bar.
        const int last = std::stoi(range.substr(range.find('-') + 1));
        if (first < 1 || last < first)
            throw std::runtime_error("'" + range + "' is not a range of bars");
        spans.emplace_back((first - 1) * stepsPerBar, last * stepsPerBar);
    }
    return spans;
}

} // namespace

Chord ParseChord(const std::string& symbol) {
    const std::map<std::string, Chord> qualities = {
        {"", {0, 4, 7, 12}},   {"m", {0, 3, 7, 12}},   {"7", {0, 4, 7, 10}},   {"m7", {0, 3, 7, 10}},
        {"M7", {0, 4, 7, 11}}, {"dim", {0, 3, 6, 12}}, {"sus", {0, 5, 7, 12}},
    };
    std::string rest = symbol;
    const int root = TakeNoteName(rest);
    // All that follows the root must match a quality, so a stray character makes the symbol
    // invalid.
    const auto quality = qualities.find(rest);
    if (quality == qualities.end())
        throw std::runtime_error("'" + symbol + "' is not a chord");
    Chord chord = quality->second;
    chord.Root = (root + Octave) % Octave;
    return chord;
}

std::vector<Note> ExpandPattern(const Words& pattern, const PatternPlacement& placement, const Recipe& recipe) {
    const std::vector<Figure> figures = ReadFigures(pattern, recipe.StepsPerBar);
    auto spans = ReadSpans(placement.Bars, recipe.StepsPerBar);
    if (spans.empty()) {
        // Without bars the span is as long as the pattern itself, which plays it exactly once.
        spans.emplace_back(0, 0);
        for (const Figure& figure : figures)
            spans[0].second += figure.Steps;
    }

    std::vector<Note> notes;
    for (auto [step, end] : spans) {
        // Each span begins with the first figure again. The end is tested only where a figure
        // starts, so the last note may ring on past it.
        for (size_t i = 0; step < end; ++i) {
            const auto& [symbol, steps] = figures[i % figures.size()];
            if (symbol == "x" || symbol == "o") {
                // Hits have no pitch, so the placement's transposition does not touch them.
                notes.push_back({step, steps, std::nullopt, symbol == "x" ? 1 : GhostVelocity});
            } else if (symbol != "r") {
                for (const int pitch : Pitches(symbol, step, placement, recipe))
                    notes.push_back({step, steps, pitch + placement.Transpose, 1});
            }
            step += steps;
        }
    }
    return notes;
}

} // namespace zephyrant::bake
