/*
 * Reads a recipe file in two passes: lines become statements of a keyword, words and options, and
 * a RecipeReader applies these in order to the recipe begun last. Each option is removed as it is
 * used, so whatever remains at the end of a statement is unknown and raises an error. Tracks are
 * expanded into notes at once, which means that chords and phrases have to stand above the `play`
 * lines that use them. ReadRecipes puts the file and line in front of each error from a statement.
 */
#include "Recipe.h"

#include "Pattern.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

namespace zephyrant::bake {
namespace {

/// A keyword with its plain words and its `name=value` options.
struct Statement {
    std::string Origin;
    std::string Keyword;
    Words Arguments;
    std::map<std::string, std::string> Options;

    // Removes the option as it returns it; Read depends on this to notice misspelt names.
    std::optional<std::string> Take(const std::string& option) {
        auto node = Options.extract(option);
        return node ? std::optional(node.mapped()) : std::nullopt;
    }

    // Leaves `value` at its default when the option is absent. Numbers are parsed as float and
    // then converted, so an int option drops its fraction: "bar=12.5" gives 12.
    template <class T>
    void Take(const std::string& option, T& value) {
        if (const auto text = Take(option))
            value = static_cast<T>(std::stof(*text));
    }

    std::string TakeFirst() {
        if (Arguments.empty())
            throw std::runtime_error("'" + Keyword + "' needs an argument");
        std::string first = Arguments.front();
        Arguments.erase(Arguments.begin());
        return first;
    }
};

std::vector<Statement> ReadStatements(const std::string& path) {
    std::ifstream file(path);
    if (!file)
        throw std::runtime_error(path + ": cannot be read");
    std::vector<Statement> statements;
    int lineNumber = 0;
    for (std::string line; std::getline(file, line);) {
        ++lineNumber;
        std::istringstream words(line);
        std::string word;
        // Only a word that begins with "#" starts a comment, so a chord such as "F#m7" stays
        // whole.
        if (!(words >> word) || word[0] == '#')
            continue;
        // A line that opens with a bar line continues the statement above it. Its words join that
        // statement, and errors in them are reported at the line where the statement began.
        if (word == "|" && !statements.empty())
            statements.back().Arguments.push_back(word);
        else
            statements.push_back({path + ":" + std::to_string(lineNumber), word, {}, {}});
        while (words >> word && word[0] != '#') {
            // The first equals sign splits name from value. An option given twice keeps the later
            // value.
            if (const auto equals = word.find('='); equals != std::string::npos)
                statements.back().Options[word.substr(0, equals)] = word.substr(equals + 1);
            else
                statements.back().Arguments.push_back(word);
        }
    }
    return statements;
}

// Carries the state between statements: the last entry of Recipes is the one being filled, and the
// phrases belong to that recipe alone.
class RecipeReader {
public:
    std::vector<Recipe> Recipes;

    void Read(Statement& statement) {
        const std::string& keyword = statement.Keyword;
        if (keyword == "instrument")
            Begin(RecipeKind::Instrument, statement);
        else if (keyword == "sound")
            Begin(RecipeKind::Sound, statement);
        else if (keyword == "music")
            Begin(RecipeKind::Music, statement);
        else if (keyword == "synth")
            ReadLayer(statement);
        else if (keyword == "play")
            ReadTrack(statement);
        else if (keyword == "chords")
            ReadChords(statement);
        else if (keyword == "effects")
            Current().Effects = statement.Arguments;
        else if (keyword == "phrase")
            ReadPhrase(statement);
        else
            throw std::runtime_error("unknown keyword '" + keyword + "'");

        // Catches options that no branch has taken, including any at all on `chords`, `effects` or
        // `phrase`.
        if (!statement.Options.empty())
            throw std::runtime_error("unknown option '" + statement.Options.begin()->first + "'");
    }

private:
    Recipe& Current() {
        if (Recipes.empty())
            throw std::runtime_error("expected 'instrument', 'sound' or 'music' first");
        return Recipes.back();
    }

    void Begin(RecipeKind kind, Statement& statement) {
        Recipe& recipe = Recipes.emplace_back();
        recipe.Kind = kind;
        recipe.Name = statement.TakeFirst();
        recipe.Origin = statement.Origin;
        statement.Take("tempo", recipe.Tempo);
        statement.Take("bar", recipe.StepsPerBar);
        statement.Take("loudness", recipe.Loudness);
        statement.Take("release", recipe.Release);
        statement.Take("loop", recipe.Loop);
        // Both serve as divisors later, the tempo in SecondsPerStep and the bar in finding the
        // chord of a step.
        if (recipe.Tempo <= 0 || recipe.StepsPerBar <= 0)
            throw std::runtime_error("tempo and bar must be positive");
        phrases_.clear();
    }

    // The first word is the length; the others are oscillators up to a ">" and effects after it.
    // In "0.5 sine 440 > lowpass 800" the layer lasts half a second and has one filter.
    void ReadLayer(Statement& statement) {
        SynthLayer& layer = Current().Layers.emplace_back();
        layer.Length = std::stof(statement.TakeFirst());
        statement.Take("at", layer.Start);
        statement.Take("attack", layer.Attack);
        statement.Take("hold", layer.Hold);
        statement.Take("db", layer.Decibels);
        // Attack and hold must end before the layer does, so that some time is left for the sound
        // to fade: 0.01 + 0.1 fits into 0.5, while a hold of 0.5 does not.
        if (layer.Start < 0 || layer.Attack <= 0 || layer.Attack + layer.Hold >= layer.Length)
            throw std::runtime_error("the envelope does not fit the layer");
        const Words& words = statement.Arguments;
        const auto arrow = std::find(words.begin(), words.end(), ">");
        layer.Oscillators.assign(words.begin(), arrow);
        // Without an arrow `arrow` is the end, and stepping past that would be invalid.
        if (arrow != words.end())
            layer.Effects.assign(arrow + 1, words.end());
    }

    void ReadChords(const Statement& statement) {
        Recipe& recipe = Current();
        for (const std::string& symbol : statement.Arguments)
            if (symbol != "|")
                recipe.Chords.push_back(ParseChord(symbol));
        // Music loops after its last chord, whatever `loop` said: 8 chords of 16 steps at tempo
        // 120 take 128 * 0.125 = 16 seconds. The sum covers all chords so far, so several `chords`
        // lines add up.
        if (recipe.Kind == RecipeKind::Music)
            recipe.Loop = static_cast<float>(recipe.Chords.size() * recipe.StepsPerBar) * recipe.SecondsPerStep();
    }

    void ReadPhrase(Statement& statement) {
        const std::string name = statement.TakeFirst();
        // Stored without expansion: the name of another phrase inside this one would be read as a
        // note. Repeating a name replaces the earlier phrase.
        phrases_[name] = statement.Arguments;
    }

    void ReadTrack(Statement& statement) {
        Recipe& recipe = Current();
        Track& track = recipe.Tracks.emplace_back();
        track.Instrument = statement.TakeFirst();
        track.Dry = statement.Take("bus") == "dry";
        statement.Take("db", track.Decibels);
        statement.Take("pan", track.Pan);

        PatternPlacement placement;
        // By default a track fills each bar that has a chord. With no chords the text is empty,
        // and ExpandPattern plays the pattern once.
        const std::string everyBar = recipe.Chords.empty() ? "" : "1-" + std::to_string(recipe.Chords.size());
        placement.Bars = statement.Take("bars").value_or(everyBar);
        statement.Take("octave", placement.ChordOctave);
        statement.Take("transpose", placement.Transpose);

        Words pattern;
        for (const std::string& word : statement.Arguments) {
            // Phrases are spliced in before the pattern is read, so a note length set in one
            // carries on into the words after it.
            if (const auto phrase = phrases_.find(word); phrase != phrases_.end())
                pattern.insert(pattern.end(), phrase->second.begin(), phrase->second.end());
            else
                pattern.push_back(word);
        }
        track.Notes = ExpandPattern(pattern, placement, recipe);
    }

    std::map<std::string, Words> phrases_;
};

} // namespace

std::vector<Recipe> ReadRecipes(const std::string& path) {
    RecipeReader reader;
    for (Statement& statement : ReadStatements(path)) {
        try {
            reader.Read(statement);
        } catch (const std::invalid_argument&) {
            throw std::runtime_error(statement.Origin + ": expected a number");
        } catch (const std::exception& error) {
            throw std::runtime_error(statement.Origin + ": " + error.what());
        }
    }
    // A member is not moved on return by itself; without the move the whole vector would be
    // copied.
    return std::move(reader.Recipes);
}

} // namespace zephyrant::bake
