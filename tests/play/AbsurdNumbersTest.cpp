#include "core/model/SceneFlowService.h"
#include "core/view/GlobalGameService.h"
#include "platform/render/AtlasFormat.h"
#include "platform/scene/SceneLibrary.h"
#include "play/PlayTest.h"
#include "support/Drawing.h"

#include <regex>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zephyrant {
namespace {

/// Out of range for any field: huge, tiny, negative, none, and what a number field cannot hold at all; and the largest
/// that may be read, in pixels of a map (the edge of the world) and as a number.
constexpr std::string_view AbsurdValues[] = {"1e12", "-1e12", "1e20",  "3e38",   "-3e38",      "1e6",
                                             "-1e6", "1e-30", "0",     "-1",     "2147483647", "-2147483648",
                                             "nan",  "inf",   "32000", "999999", "5abc"};

/// What a numeric field of a template, scene or any other data file may be given by mistake: zero, minus zero, tiny,
/// negative and huge, and what is no number at all.
constexpr std::string_view MistakenValues[] = {"0", "-0", "0.000001", "-1", "-1e6", "1e6", "nan", "inf", "5abc", ""};
/// Of those, what every range of a number that the game can handle refuses: each is tried on every field even in the
/// shipped form, so that a field whose range is lost shows.
constexpr std::string_view HugeValues[] = {"-1e6", "1e6"};

/// One number of a level's text: where it stands and what names it (the object's type with the attribute or property).
struct NumberInLevel {
    std::size_t Offset = 0;
    std::size_t Length = 0;
    std::string Field;
    /// The whole list that the number begins, such as a polygon's points, when it has more than one number.
    std::size_t ListLength = 0;
};

/// The level with that number put out of range, or with every number of its list that is not 0 (which gives a polygon
/// or a scale of that order).
std::string Damaged(std::string level, const NumberInLevel& number, std::string_view value, bool wholeList) {
    if (!wholeList)
        return level.replace(number.Offset, number.Length, value);
    static const std::regex NonZero(R"((-?)(\d*\.?\d*[1-9][\d.]*([eE][-+]?\d+)?))");
    const std::string list = level.substr(number.Offset, number.ListLength);
    const std::string absurd = value.starts_with('-') ? std::string(value.substr(1)) : std::string(value);
    return level.replace(number.Offset, number.ListLength, std::regex_replace(list, NonZero, "$01" + absurd));
}

/// Every number in the level's attributes and properties, including each list's first: a point, a scale, a polygon.
std::vector<NumberInLevel> NumbersIn(const std::string& level) {
    static const std::regex Number(R"([-+]?(\d+\.?\d*|\.\d+)([eE][-+]?\d+)?)");
    static const std::regex Attribute(R"re(([\w.]+)="([^"]*)")re");
    static const std::regex Property(R"re(<property name="([^"]+)"(?: type="\w+")? value="([^"]*)")re");
    std::vector<NumberInLevel> numbers;
    std::string owner = "map";
    for (std::size_t lineStart = 0, lineEnd = 0; lineStart < level.size(); lineStart = lineEnd + 1) {
        lineEnd = std::min(level.find('\n', lineStart), level.size());
        const std::string text = level.substr(lineStart, lineEnd - lineStart);
        std::smatch type;
        if (static const std::regex Object(R"re(<object [^>]*type="([^"]+)")re"); std::regex_search(text, type, Object))
            owner = type[1];
        const auto note = [&](std::size_t valueStart, const std::string& value, const std::string& field) {
            std::smatch first;
            if (std::regex_search(value, first, Number) && first.position(0) == 0 &&
                (first.length(0) == static_cast<long>(value.size()) || value[first.length(0)] == ',' ||
                 value[first.length(0)] == ' '))
                numbers.push_back({lineStart + valueStart, static_cast<std::size_t>(first.length(0)), field,
                                   first.length(0) < static_cast<long>(value.size()) ? value.size() : 0});
        };
        if (std::smatch property; std::regex_search(text, property, Property)) {
            note(property.position(2), property[2], owner + "." + property[1].str());
        } else {
            for (auto found = std::sregex_iterator(text.begin(), text.end(), Attribute);
                 found != std::sregex_iterator(); ++found) {
                const std::string name = (*found)[1];
                if (name != "id" && name != "version" && name != "nextobjectid" && name != "nextlayerid")
                    note(found->position(2), (*found)[2], owner + "." + name);
            }
        }
    }
    return numbers;
}

/// The seed picks which absurd value each field gets; ZEPHYRANT_SWEEP=all tries every value on every field.
struct Sweep {
    unsigned Seed = 1;
    bool IsWhole = false;
    /// Only this level, when it is set.
    std::string Level;

    static Sweep FromEnvironment() {
        Sweep sweep;
        if (const char* seed = std::getenv("ZEPHYRANT_SEED"))
            sweep.Seed = static_cast<unsigned>(std::stoul(seed));
        const char* whole = std::getenv("ZEPHYRANT_SWEEP");
        sweep.IsWhole = whole && std::string_view(whole) == "all";
        if (const char* level = std::getenv("ZEPHYRANT_LEVEL"))
            sweep.Level = level;
        return sweep;
    }

    std::vector<std::string_view> ValuesFor(std::size_t field,
                                            std::span<const std::string_view> values = AbsurdValues) const {
        if (IsWhole)
            return {values.begin(), values.end()};
        return {values[(field * 7 + Seed) % values.size()]};
    }

    /// For a field that every file of its kind may give: in the shipped form, the huge values and one that the seed
    /// picks; in the whole sweep, every value.
    std::vector<std::string_view> MistakesFor(std::size_t field) const {
        if (IsWhole)
            return {std::begin(MistakenValues), std::end(MistakenValues)};
        std::vector<std::string_view> values(std::begin(HugeValues), std::end(HugeValues));
        if (const std::string_view picked = ValuesFor(field, MistakenValues).front();
            std::ranges::find(values, picked) == values.end())
            values.push_back(picked);
        return values;
    }

    /// Which of a field's places in the data the shipped form damages: the seed picks one of `count`.
    std::size_t PlaceFor(const std::string& field, std::size_t count) const {
        return (std::hash<std::string>()(field) + Seed) % count;
    }
};

/// One numeric field of a component or object of a template or scene, whether the file gives it or not.
struct NumberInFile {
    /// Just after the element's name, where an attribute goes in.
    std::size_t Offset = 0;
    /// A component type, or "Object".
    std::string Element;
    std::string Field;
};

/// Every numeric field of every component and object element of the text.
std::vector<NumberInFile> NumericFieldsIn(const std::string& text) {
    static const std::regex Element(R"(<(\w+)(?=[\s/>]))");
    std::vector<NumberInFile> numbers;
    for (auto found = std::sregex_iterator(text.begin(), text.end(), Element); found != std::sregex_iterator();
         ++found) {
        const std::string name = (*found)[1];
        const std::size_t offset = static_cast<std::size_t>(found->position(0) + found->length(0));
        if (name == "Object") {
            for (const char* field : {"position", "rotation", "scale"})
                numbers.push_back({offset, name, field});
        } else if (const TypeInfo* type = ComponentTypes::Find(name)) {
            std::set<std::string_view> names;
            for (const FieldInfo& field : type->Fields)
                if (field.Operations->IsWithin && names.insert(field.Name).second)
                    numbers.push_back({offset, name, std::string(field.Name)});
        }
    }
    return numbers;
}

/// The text with the field set to the value: replaced where the element gives it, added where it does not.
std::string WithField(std::string text, const NumberInFile& number, std::string_view value) {
    const std::string attribute = fmt::format(" {}=\"{}\"", number.Field, value);
    const std::string attributes = text.substr(number.Offset, text.find('>', number.Offset) - number.Offset);
    std::smatch given;
    if (std::regex_search(attributes, given, std::regex("\\s" + number.Field + R"re(="[^"]*")re")))
        return text.replace(number.Offset + static_cast<std::size_t>(given.position(0)),
                            static_cast<std::size_t>(given.length(0)), attribute);
    return text.insert(number.Offset, attribute);
}

/// Whether the text names the template, as a template, an object type of a map, a field or one of a list.
bool Names(const std::string& text, const std::string& name) {
    constexpr std::string_view Before = "\" ,;=", After = "\" ,;*";
    for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + 1))
        if (at > 0 && Before.find(text[at - 1]) != std::string_view::npos && at + name.size() < text.size() &&
            After.find(text[at + name.size()]) != std::string_view::npos)
            return true;
    return false;
}

/// Each template and scene file, with the scene to start in so that the start reads it: the village, the main menu
/// or the first level that names it, through other templates or not. What no scene names (what the game makes from
/// code, and what the kernel scene holds) comes last, with the village.
std::vector<std::pair<std::string, std::string>> FilesWithTheirStarts() {
    std::map<std::string, std::string> texts;
    for (const std::string& name : SceneLibrary::TemplateNames())
        texts["templates/" + name + ".xml"] = ReadFile(DataPath("templates/" + name + ".xml")).value();
    for (const std::string& name : ListFiles(DataPath("scenes"), ".xml"))
        texts["scenes/" + name + ".xml"] = ReadFile(DataPath("scenes/" + name + ".xml")).value();
    std::vector<std::string> starts = {"Village", "MainMenuScene", "IntroScene", "Starting Movie"};
    for (const std::string& level : ListFiles(DataPath("levels"), ".tmx"))
        if (level != "Village")
            starts.push_back(level);
    std::vector<std::pair<std::string, std::string>> files;
    std::set<std::string> placed;
    for (const std::string& start : starts) {
        const bool isLevel = SceneLibrary::IsLevel(start);
        std::vector<std::string> reading = {isLevel ? "levels/" + start + ".tmx" : "scenes/" + start + ".xml"};
        if (!isLevel && start == "IntroScene")
            reading.emplace_back("scenes/AssetsLoadingScene.xml");
        if (isLevel)
            texts[reading.front()] = ReadFile(DataPath(reading.front())).value();
        for (std::size_t next = 0; next < reading.size(); ++next) {
            const std::string file = reading[next];
            if (texts.contains(file) && !file.starts_with("levels/") && placed.insert(file).second)
                files.emplace_back(file, start);
            for (const std::string& name : SceneLibrary::TemplateNames()) {
                const std::string path = "templates/" + name + ".xml";
                if (!placed.contains(path) && std::ranges::find(reading, path) == reading.end() &&
                    Names(texts.at(file), name))
                    reading.push_back(path);
            }
        }
    }
    for (const auto& [file, text] : texts)
        if (!file.starts_with("levels/") && placed.insert(file).second)
            files.emplace_back(file, "Village");
    return files;
}

/// The kinds of data file besides templates, scenes and levels whose readers take numbers.
constexpr std::string_view OtherKinds[] = {"themes",    "catalogues", "graphs", "animations",
                                           "materials", "skins",      "input"};

/// The first number of each attribute of each element that begins with one, a key's time or value included, and named
/// by the element and attribute: a scale, a list of numbers, "0.5:90 1:180".
std::vector<NumberInLevel> NumbersInElements(const std::string& text) {
    static const std::regex Element(R"(<(\w+)\s([^>]*)>)");
    static const std::regex Attribute(R"re(([\w.]+)="([^"]*)")re");
    static const std::regex Number(R"(^[-+]?(\d+\.?\d*|\.\d+)([eE][-+]?\d+)?)");
    std::vector<NumberInLevel> numbers;
    for (auto element = std::sregex_iterator(text.begin(), text.end(), Element); element != std::sregex_iterator();
         ++element) {
        const std::string attributes = (*element)[2];
        const auto start = static_cast<std::size_t>(element->position(2));
        for (auto found = std::sregex_iterator(attributes.begin(), attributes.end(), Attribute);
             found != std::sregex_iterator(); ++found) {
            const std::string value = (*found)[2];
            std::smatch first;
            if (!std::regex_search(value, first, Number))
                continue;
            const auto length = static_cast<std::size_t>(first.length(0));
            if (length == value.size() || std::string_view(",; :").find(value[length]) != std::string_view::npos)
                numbers.push_back({start + static_cast<std::size_t>(found->position(2)), length,
                                   (*element)[1].str() + "." + (*found)[1].str()});
        }
    }
    return numbers;
}

/// The text with that number replaced by the value.
std::string WithNumber(std::string text, const NumberInLevel& number, std::string_view value) {
    return text.replace(number.Offset, number.Length, value);
}

/// Each file of the other kinds, with the scene to start in so that the start reads it: the first level whose theme it
/// is, the start of the first template or scene that names a graph or an animation, that of a file of its kind that
/// extends it, and the village for the rest, which the kernel reads or code names.
std::vector<std::pair<std::string, std::string>> OtherFilesWithTheirStarts() {
    const auto templates = FilesWithTheirStarts();
    std::vector<std::pair<std::string, std::string>> files;
    for (const std::string_view kind : OtherKinds) {
        const std::filesystem::path folder = DataPath(std::string(kind));
        const std::vector<std::string> names =
            std::filesystem::exists(folder) ? ListFiles(folder, ".xml") : std::vector<std::string>();
        std::map<std::string, std::string> texts, starts;
        for (const std::string& name : names)
            texts[name] = ReadFile(folder / (name + ".xml")).value();
        for (const std::string& name : names) {
            if (kind == "themes") {
                for (const std::string& level : ListFiles(DataPath("levels"), ".tmx"))
                    if (ReadFile(DataPath("levels/" + level + ".tmx"))
                            .value()
                            .find("\"Scenery.Theme\" value=\"" + name + "\"") != std::string::npos) {
                        starts.emplace(name, level);
                        break;
                    }
            } else if (kind == "graphs" || kind == "animations") {
                for (const auto& [file, start] : templates)
                    if (Names(ReadFile(DataPath(file)).value(), name)) {
                        starts.emplace(name, start);
                        break;
                    }
            }
        }
        // What extends what, a few deep.
        for (int depth = 0; depth < 4; ++depth)
            for (const std::string& name : names)
                for (const auto& [other, start] : starts)
                    if (!starts.contains(name) && texts[other].find("extends=\"" + name + "\"") != std::string::npos) {
                        starts.emplace(name, start);
                        break;
                    }
        for (const std::string& name : names)
            files.emplace_back(fmt::format("{}/{}.xml", kind, name),
                               starts.contains(name) ? starts.at(name) : std::string("Village"));
    }
    return files;
}

/// Whether the middle of the picture, where the HUD never lies, is of one colour but for one figure in front of it: the
/// hero standing before what covers the screen. Scattered things of another colour are a picture.
bool IsMiddleOfOneColour(const Screenshot& shot) {
    constexpr int Columns = 64, Rows = 36;
    const auto colourAt = [&](int column, int row) {
        const int x = shot.Width / 4 + column * shot.Width / 2 / Columns;
        const int y = shot.Height / 4 + row * shot.Height / 2 / Rows;
        const auto& pixel = shot.Pixels[static_cast<std::size_t>(y) * shot.Width + x];
        return std::uint32_t(pixel[0]) << 16 | std::uint32_t(pixel[1]) << 8 | pixel[2];
    };
    std::map<std::uint32_t, int> counts;
    for (int row = 0; row < Rows; ++row)
        for (int column = 0; column < Columns; ++column)
            ++counts[colourAt(column, row)];
    const auto most = std::ranges::max_element(counts, {}, [](const auto& entry) { return entry.second; });
    if (most->second < Columns * Rows * 9 / 10)
        return false;
    int left = Columns, right = -1, bottom = Rows, top = -1;
    for (int row = 0; row < Rows; ++row)
        for (int column = 0; column < Columns; ++column)
            if (colourAt(column, row) != most->first) {
                left = std::min(left, column), right = std::max(right, column);
                bottom = std::min(bottom, row), top = std::max(top, row);
            }
    return right < left || (right - left + 1) * (top - bottom + 1) <= Columns * Rows / 4;
}

/// Where a numeric field is damaged: in which file, with the game started where, and the place in the text.
template <class Number>
struct PlaceOfField {
    std::string File;
    std::string Start;
    Number At;
};

/// Each field's places, by its name: one name a field in all the data, or, for the whole sweep, one in each file.
template <class Number>
using PlacesOfFields = std::map<std::string, std::vector<PlaceOfField<Number>>>;

/// Adds the place unless the field has one in that file already: its first in each file is the one tried.
template <class Number>
void AddPlace(std::vector<PlaceOfField<Number>>& places, PlaceOfField<Number> place) {
    if (std::ranges::none_of(places, [&](const auto& other) { return other.File == place.File; }))
        places.push_back(std::move(place));
}

/// What a copy of the game made of a level, template or scene with one number out of range.
enum Outcome {
    Played = 0,
    Refused = 10,
    NeitherPlayedNorRefused,
    TooManyLines,
    TooMuchMemory,
    Threw,
    RefusedWithoutFileAndLine,
    OneColour
};

class AbsurdNumbersSlowTest : public PlayTest {
protected:
    static constexpr int MostSeconds = 60;
    static constexpr rlim_t MostMemory = rlim_t(6) << 30; ///< bytes of address space beyond what the game holds
    static constexpr std::size_t MostGrowth = std::size_t(1) << 30; ///< bytes of memory in use beyond the start's

    /// Runs `work` in a copy of this process, which ends with the Outcome that `work` gives it, or that the lines
    /// logged and the memory taken give. An abort, a hang or a run out of memory ends the copy with a signal.
    int InACopy(const std::function<Outcome(const int& lines)>& work, bool afresh = false) {
        // The copy shares this game's hold on the profile; the save that it makes is undone, so that the next copy
        // does not find a save that this game has not seen, and take it for another game's.
        const std::filesystem::path save = ProfilePath("preferences.json");
        const std::optional<std::string> saved = ReadFile(save);
        const pid_t child = fork();
        if (child != 0) {
            int status = 0;
            waitpid(child, &status, 0);
            if (saved)
                WriteFileDurably(save, *saved);
            else
                std::filesystem::remove(save);
            return status;
        }
        alarm(MostSeconds);
#if !defined(__SANITIZE_ADDRESS__)
        rlimit memory{};
        getrlimit(RLIMIT_AS, &memory);
        memory.rlim_cur = AddressSpace() + MostMemory;
        setrlimit(RLIMIT_AS, &memory);
#endif
        // A new application, so that nothing that this process read before the damage stands in for the file.
        if (afresh)
            Restart();
        const std::size_t resident = ResidentMemory();
        int lines = 0;
        const Subscription count = App().Logged.Subscribe([&](LogLevel level, std::string_view text) {
            if (level != LogLevel::Info && ++lines == 1)
                firstLine_ = text;
        });
        try {
            const Outcome outcome = work(lines);
            if (ResidentMemory() > resident + MostGrowth)
                std::_Exit(TooMuchMemory);
            std::_Exit(lines > 1 ? TooManyLines : outcome);
        } catch (const std::exception& error) {
            std::fprintf(stderr, "%s\n", error.what());
            std::_Exit(Threw);
        }
    }

    /// Travels there from here in a copy of this process, and plays on for a while and draws a frame if it arrives.
    int TravelInACopy(const std::string& level, const std::string& home) {
        return InACopy([&](const int& lines) {
            SceneFlowService::Instance().LoadScene(level);
            const bool arrived = RunUntil([&] { return Service<World>().IsLoaded(level); }, 10);
            if (arrived)
                Play(PlayALittle);
            const bool refused = !arrived && Service<World>().IsLoaded(home) && lines == 1;
            if (!arrived)
                return refused ? Refused : NeitherPlayedNorRefused;
            return IsMiddleOfOneColour(DrawFrame()) ? OneColour : Played;
        });
    }

    /// Starts the game in that scene in a copy of this process, plays on for a while and draws a frame. A start that
    /// is refused says why in one line, with a file and line, as the game then prints it.
    int StartInACopy(const std::string& scene) {
        return InACopy([&](const int& lines) {
            static const std::regex FileAndLine(R"(\.(xml|tmx):\d+: )");
            const auto says = [](const std::string& line) {
                return std::regex_search(line, FileAndLine) && line.find('\n') == std::string::npos;
            };
            try {
                Launch(scene);
            } catch (const std::exception& error) {
                return lines > 0 ? TooManyLines : says(error.what()) ? Refused : RefusedWithoutFileAndLine;
            }
            // What the kernel cannot load stops the start with its line, as the game prints it.
            if (lines == 1 && firstLine_.starts_with("The game cannot start"))
                return says(firstLine_) ? Refused : RefusedWithoutFileAndLine;
            GlobalGameService::Instance().AdvertisementDisabled = true;
            if (scene == "IntroScene") {
                Play("until MainMenuScene\nwait 1");
            } else if (SceneLibrary::IsLevel(scene)) {
                Play(PlayALittle);
            } else {
                Play("wait 2");
                // The film fades in from black.
                if (scene == "Starting Movie")
                    return Played;
            }
            return IsMiddleOfOneColour(DrawFrame()) ? OneColour : Played;
        });
    }

    /// The first error or warning logged in this copy.
    std::string firstLine_;

    static constexpr std::string_view PlayALittle = "hold Right\nhold Fire\nwait 1.5\npress Jump\nwait 1.5";

    /// The places of a field that the shipped form gives the huge values besides the one that the seed picks: those
    /// read first, with the start that has the hero, whose own sprites are drawn in the middle of every picture.
    static constexpr std::size_t FirstPlaces = 3;

    /// Puts mistaken values into each field, each time starting the game where its file is read, and expects a
    /// refusal or a normal game: the shipped form at the one place of each field that the seed picks, with the huge
    /// values and one more, and at its first places with the huge values; the whole sweep at every place with every
    /// value. Gives the runs tried and those refused.
    template <class Number>
    std::pair<int, int> SweepFields(const Sweep& sweep, const PlacesOfFields<Number>& fields,
                                    std::string (*damage)(std::string, const Number&, std::string_view)) {
        int tried = 0, refused = 0;
        std::size_t index = 0;
        for (const auto& [field, places] : fields) {
            ++index;
            const std::size_t chosen = sweep.PlaceFor(field, places.size());
            for (std::size_t i = 0; i < places.size(); ++i) {
                const bool isFirst = i < FirstPlaces;
                if (!sweep.IsWhole && i != chosen && !isFirst)
                    continue;
                const PlaceOfField<Number>& place = places[i];
                const std::string original = ReadFile(DataPath(place.File)).value();
                const std::vector<std::string_view> values =
                    sweep.IsWhole || i == chosen ? sweep.MistakesFor(index)
                                                 : std::vector(std::begin(HugeValues), std::end(HugeValues));
                for (const std::string_view value : values) {
                    WriteData(place.File, damage(original, place.At, value));
                    const int status = StartInACopy(place.Start);
                    ++tried;
                    refused += WIFEXITED(status) && WEXITSTATUS(status) == Refused;
                    EXPECT_TRUE(WIFEXITED(status) && (WEXITSTATUS(status) == Played || WEXITSTATUS(status) == Refused))
                        << place.File << ", " << field << " = \"" << value << "\", starting in " << place.Start << ": "
                        << Describe(status);
                }
                WriteData(place.File, original);
            }
        }
        return {tried, refused};
    }

    /// Of /proc/self/statm, in bytes: 0 the size of the address space, 1 what is resident.
    static std::size_t Memory(int field) {
        std::size_t pages[2] = {};
        if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
            if (std::fscanf(statm, "%zu %zu", &pages[0], &pages[1]) != 2)
                pages[0] = pages[1] = 0;
            std::fclose(statm);
        }
        return pages[field] * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    }
    static rlim_t AddressSpace() {
        return Memory(0);
    }
    static std::size_t ResidentMemory() {
        return Memory(1);
    }

    static std::string Describe(int status) {
        if (WIFSIGNALED(status))
            return strsignal(WTERMSIG(status));
        switch (WEXITSTATUS(status)) {
        case NeitherPlayedNorRefused:
            return "neither played nor refused";
        case TooManyLines:
            return "more than one line logged";
        case TooMuchMemory:
            return "more than a GiB of memory taken";
        case Threw:
            return "an exception";
        case RefusedWithoutFileAndLine:
            return "a refusal that names no file and line";
        case OneColour:
            return "a picture of one colour";
        default:
            return "exit status " + std::to_string(WEXITSTATUS(status));
        }
    }
};

using AbsurdNumbers = PlayTest;

// Each was taken as it stood: Box2D aborted on the first, and the game grew without bound on the others.
TEST_F(AbsurdNumbers, ALevelBeyondWhatTheGameCanHandleIsRefusedWithTheFieldNamed) {
    struct Case {
        const char* Damage;
        std::string_view From, To;
        const char* Says;
    };
    const char* const firstGround = R"(<object id="1" type="Terrain/Ground" x="0" y="0">
   <polygon points=")";
    const auto square = [](std::string_view side) {
        return fmt::format(R"(<object id="1" type="Terrain/Ground" x="0" y="0">
   <polygon points="0,0 {0},0 {0},{0} 0,{0}"/>
  </object><object id="99" type="Terrain/Ground" x="0" y="0">
   <polygon points=")",
                           side);
    };
    const std::string huge = square("1e12"), larger = square("1e20"), largest = square("3e38"), wide = square("1e6");
    const Case cases[] = {
        {"a square of 1e12", firstGround, huge,
         "Spaceship.tmx:11: points: \"1e12,0\" is more than the game can handle"},
        {"a square of 1e20", firstGround, larger, "\"1e20,0\" is more than"},
        {"a square of 3e38", firstGround, largest, "\"3e38,0\" is more than"},
        {"a square of 1e6 pixels", firstGround, wide,
         "Spaceship.tmx:10: its outline reaches beyond the map, to 0,1e+06 pixels, where the map is 6400 by 2624"},
        {"a hero far away", R"(type="Hero" x="512")", R"(type="Hero" x="400000")",
         "Spaceship.tmx:95: x: \"400000\" is out of its range, from 0 to 6400"},
        {"a hero far below the map", R"(type="Hero" x="512" y="2368")", R"(type="Hero" x="512" y="32000")",
         "Spaceship.tmx:95: y: \"32000\" is out of its range, from 0 to 2624"},
        {"a clearing of no width", R"(x="128" y="2304" width="256")", R"(x="128" y="2304" width="0")",
         "Spaceship.tmx:66: width: \"0\" is out of its range, from 0.001 to"},
        {"a map of a million tiles", R"(width="100" height="41")", R"(width="100000" height="41")",
         "Spaceship.tmx:2: Spaceship: its Shape reaches beyond"},
        {"ground scaled up", R"(x="1920" y="800" width="256" height="96"/>)",
         R"(x="1920" y="800" width="256" height="96"><properties><property name="scale" value="500"/></properties></object>)",
         "Spaceship.tmx:19: Spaceship/Ground: its Shape reaches beyond"},
        {"a chest below level 0", R"(name="Chest.ChestLevel" value="3")", R"(name="Chest.ChestLevel" value="-3")",
         "Spaceship.tmx:99: ChestLevel: \"-3\" is out of its range, from 0 to"},
    };
    Launch("Village");
    GlobalGameService::Instance().AdvertisementDisabled = true;
    std::vector<std::string> notices;
    const Subscription watch = Hero().ShowNotification.Subscribe(
        [&](const ShowNotificationCommand& command) { notices.push_back(command.Argument); });
    const std::string level = ReadFile(DataPath("levels/Spaceship.tmx")).value();
    for (const Case& test : cases) {
        std::string damaged = level;
        ASSERT_NE(damaged.find(test.From), std::string::npos) << test.Damage;
        WriteData("levels/Spaceship.tmx", damaged.replace(damaged.find(test.From), test.From.size(), test.To));
        Play("travel Spaceship\nwait 1");
        EXPECT_TRUE(Service<World>().IsLoaded("Village")) << test.Damage;
        EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr(test.Says))) << test.Damage;
        EXPECT_EQ(notices.size(), 1U) << test.Damage;
        notices.clear();
    }
}

// Each level in turn, each of its numeric fields (by the object's type and the attribute or property) once. The village
// is travelled to from the first level, every other level from the village.
TEST_F(AbsurdNumbersSlowTest, ALevelWithANumberOutOfRangeIsRefusedOrPlayedNormally) {
    const Sweep sweep = Sweep::FromEnvironment();
    Launch("Village");
    GlobalGameService::Instance().AdvertisementDisabled = true;
    std::vector<std::string> levels = ListFiles(DataPath("levels"), ".tmx");
    std::erase_if(levels, [&](const std::string& level) { return !sweep.Level.empty() && level != sweep.Level; });
    std::ranges::stable_partition(levels, [](const std::string& level) { return level != "Village"; });
    std::string home = "Village";
    int tried = 0, refused = 0;
    for (const std::string& level : levels) {
        if (level == home) {
            home = levels.front() == home ? "Spaceship" : levels.front();
            Play("travel " + home + "\nuntil " + home);
        }
        const std::string path = "levels/" + level + ".tmx";
        const std::string original = ReadFile(DataPath(path)).value();
        std::set<std::string> fields;
        for (const NumberInLevel& number : NumbersIn(original)) {
            if (!fields.insert(number.Field).second)
                continue;
            for (const std::string_view value : sweep.ValuesFor(fields.size()))
                for (const bool wholeList : {false, true}) {
                    if (wholeList && number.ListLength == 0)
                        continue;
                    WriteData(path, Damaged(original, number, value, wholeList));
                    const int status = TravelInACopy(level, home);
                    ++tried;
                    refused += WIFEXITED(status) && WEXITSTATUS(status) == Refused;
                    EXPECT_TRUE(WIFEXITED(status) && (WEXITSTATUS(status) == Played || WEXITSTATUS(status) == Refused))
                        << path << ", " << number.Field << (wholeList ? " (the whole list)" : "") << " = " << value
                        << " (was " << original.substr(number.Offset, number.Length) << "): " << Describe(status);
                }
        }
        WriteData(path, original);
    }
    EXPECT_GT(tried, sweep.Level.empty() ? 300 : 10);
    EXPECT_GT(refused, tried / 4) << "absurd numbers should mostly be refused";
    std::printf("%d levels with a number out of range tried, %d refused\n", tried, refused);
}

// Each numeric field of the components and objects of the templates and scenes (by its type and field, given in the
// file or not), at one of its places in all the data, or at every place for the whole sweep, with the game started
// where that file is read.
TEST_F(AbsurdNumbersSlowTest, ATemplateOrSceneWithANumberOutOfRangeStopsTheStartOrIsPlayedNormally) {
    const Sweep sweep = Sweep::FromEnvironment();
    PlacesOfFields<NumberInFile> fields;
    for (const auto& [file, start] : FilesWithTheirStarts())
        for (const NumberInFile& number : NumericFieldsIn(ReadFile(DataPath(file)).value()))
            AddPlace(fields[(sweep.IsWhole ? file + ": " : "") + number.Element + "." + number.Field],
                     {file, start, number});
    const auto [tried, refused] = SweepFields(sweep, fields, WithField);
    EXPECT_GT(fields.size(), 150U);
    EXPECT_GT(refused, tried / 4) << "numbers out of range should mostly be refused";
    std::printf("%zu fields of templates and scenes, %d with a number out of range tried, %d refused\n", fields.size(),
                tried, refused);
}

// Each numeric attribute of each element of the themes, catalogues, graphs, animations, materials and the rest (by the
// kind of file, the element and the attribute), at one of its places in all the data, or at every place for the whole
// sweep, with the game started where that file is read.
TEST_F(AbsurdNumbersSlowTest, AnyOtherDataFileWithANumberOutOfRangeStopsTheStartOrIsPlayedNormally) {
    const Sweep sweep = Sweep::FromEnvironment();
    PlacesOfFields<NumberInLevel> fields;
    for (const auto& [file, start] : OtherFilesWithTheirStarts())
        for (const NumberInLevel& number : NumbersInElements(ReadFile(DataPath(file)).value())) {
            const std::string kind = file.substr(0, file.find('/'));
            AddPlace(fields[(sweep.IsWhole ? file : kind) + ": " + number.Field], {file, start, number});
        }
    const auto [tried, refused] = SweepFields(sweep, fields, WithNumber);
    EXPECT_GT(fields.size(), 100U);
    EXPECT_GT(refused, tried / 2) << "numbers out of range should mostly be refused";
    std::printf("%zu fields of other data files, %d with a number out of range tried, %d refused\n", fields.size(),
                tried, refused);
}

/// One numeric field of the atlas index, given the same number in every record that has it.
struct NumberInIndex {
    std::string Field;
    /// Sets the field of every record, or returns false when it cannot hold the number: an integer holds no NaN.
    std::function<bool(atlas::Index&, double)> Set;
};

/// The number as an integer field holds it: a negative one wraps round in an unsigned field, as in the file's bytes.
template <class Integer>
bool AsInteger(Integer& field, double number) {
    if (!std::isfinite(number))
        return false;
    const double most = std::numeric_limits<Integer>::max();
    field = number >= most ? std::numeric_limits<Integer>::max()
                           : static_cast<Integer>(static_cast<std::int64_t>(std::trunc(number)));
    return true;
}

/// Every numeric field of the index's pages, sprites and patches. The counts of pages and sprites are set in the bytes.
std::vector<NumberInIndex> NumbersOfTheIndex() {
    std::vector<NumberInIndex> numbers;
    const auto ofPages = [&](std::string field, auto member) {
        numbers.push_back({"page " + field, [member](atlas::Index& index, double number) {
                               bool held = true;
                               for (atlas::PageRecord& page : index.Pages)
                                   held = AsInteger(page.*member, number) && held;
                               return held;
                           }});
    };
    ofPages("Width", &atlas::PageRecord::Width);
    ofPages("Height", &atlas::PageRecord::Height);
    const auto ofSprites = [&](std::string field, auto get) {
        numbers.push_back({"sprite " + field, [get](atlas::Index& index, double number) {
                               bool held = true;
                               for (atlas::SpriteRecord& sprite : index.Sprites)
                                   held = get(sprite, number) && held;
                               return held;
                           }});
    };
    ofSprites("Page", [](atlas::SpriteRecord& sprite, double number) { return AsInteger(sprite.Page, number); });
    const auto boxes = [&](std::string field, auto boxesOf) {
        for (const auto& [side, member] :
             {std::pair{"Left", &atlas::TexelBox::Left}, std::pair{"Top", &atlas::TexelBox::Top},
              std::pair{"Right", &atlas::TexelBox::Right}, std::pair{"Bottom", &atlas::TexelBox::Bottom}})
            ofSprites(field + "." + side, [boxesOf, member](atlas::SpriteRecord& sprite, double number) {
                bool held = true;
                for (atlas::TexelBox* box : boxesOf(sprite))
                    held = AsInteger(box->*member, number) && held;
                return held;
            });
    };
    boxes("Place", [](atlas::SpriteRecord& sprite) { return std::vector{&sprite.Place}; });
    boxes("Smooth", [](atlas::SpriteRecord& sprite) {
        std::vector<atlas::TexelBox*> all;
        for (atlas::SmoothPatch& patch : sprite.Smooth)
            all.push_back(&patch.Box);
        return all;
    });
    boxes("Detailed", [](atlas::SpriteRecord& sprite) {
        std::vector<atlas::TexelBox*> all;
        for (atlas::TexelBox& box : sprite.Detailed)
            all.push_back(&box);
        return all;
    });
    boxes("Solid", [](atlas::SpriteRecord& sprite) {
        std::vector<atlas::TexelBox*> all;
        for (atlas::TexelBox& box : sprite.Solid)
            all.push_back(&box);
        return all;
    });
    for (const auto& [channel, at] : {std::pair{"red", 0}, std::pair{"opacity", 3}})
        ofSprites(std::string("Smooth corner ") + channel, [at](atlas::SpriteRecord& sprite, double number) {
            bool held = true;
            for (atlas::SmoothPatch& patch : sprite.Smooth)
                for (atlas::Texel& corner : patch.Corners)
                    held = AsInteger(corner[at], number) && held;
            return held;
        });
    constexpr const char* Measures[] = {"Left",        "Top",        "Width",        "Height",
                                        "Border left", "Border top", "Border right", "Border bottom"};
    for (int i = 0; i < 8; ++i)
        ofSprites(std::string("Shape ") + Measures[i], [i](atlas::SpriteRecord& sprite, double number) {
            float* measures[] = {&sprite.Shape.Left,      &sprite.Shape.Top,       &sprite.Shape.Width,
                                 &sprite.Shape.Height,    &sprite.Shape.Border[0], &sprite.Shape.Border[1],
                                 &sprite.Shape.Border[2], &sprite.Shape.Border[3]};
            *measures[i] = static_cast<float>(number);
            return true;
        });
    return numbers;
}

/// Zero, tiny, negative, huge, not a number and infinite.
constexpr double MistakenMeasures[] = {
    0, 1e-6, -1, 1e30, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()};

// Each numeric field of the atlas index (of every page, sprite and patch at once) given each mistaken number, or one
// of them outside the whole sweep, and the count of pages or of sprites too, in the village.
TEST_F(AbsurdNumbersSlowTest, AnAtlasIndexWithANumberOutOfRangeStopsTheStartOrIsPlayedNormally) {
    const Sweep sweep = Sweep::FromEnvironment();
    constexpr std::string_view File = "atlases/sprites.index";
    const std::string original = ReadFile(DataPath(File)).value();
    auto shipped = atlas::Decode<atlas::Index>(original);
    const auto start = [&] {
        return InACopy([&](const int& lines) {
            try {
                Launch("Village");
            } catch (const std::exception& error) {
                const bool says = std::string_view(error.what()).find("atlases/") != std::string_view::npos &&
                                  !std::strchr(error.what(), '\n');
                if (!says)
                    std::fprintf(stderr, "%s\n", error.what());
                return lines > 0 ? TooManyLines : says ? Refused : RefusedWithoutFileAndLine;
            }
            GlobalGameService::Instance().AdvertisementDisabled = true;
            Play(PlayALittle);
            return IsMiddleOfOneColour(DrawFrame()) ? OneColour : Played;
        });
    };
    int tried = 0, refused = 0;
    const auto tryIndex = [&](const std::string& bytes, const std::string& what) {
        WriteData(File, bytes);
        const int status = start();
        ++tried;
        refused += WIFEXITED(status) && WEXITSTATUS(status) == Refused;
        EXPECT_TRUE(WIFEXITED(status) && (WEXITSTATUS(status) == Played || WEXITSTATUS(status) == Refused))
            << File << ", " << what << ": " << Describe(status);
    };
    const std::vector<NumberInIndex> numbers = NumbersOfTheIndex();
    for (std::size_t field = 0; field < numbers.size(); ++field) {
        const std::span<const double> all = MistakenMeasures;
        const std::vector<double> values = sweep.IsWhole ? std::vector(all.begin(), all.end())
                                                         : std::vector{all[(field * 7 + sweep.Seed) % all.size()]};
        for (const double value : values) {
            atlas::Index damaged = shipped;
            if (numbers[field].Set(damaged, value))
                tryIndex(atlas::Encode(damaged), fmt::format("{} = {}", numbers[field].Field, value));
        }
    }
    // A count is given in the bytes, before what it counts.
    const std::size_t pageCount = sizeof atlas::Version, spriteCount = atlas::Encode(shipped.Pages).size();
    for (const auto& [what, at] :
         {std::pair{"the count of pages", pageCount}, std::pair{"the count of sprites", spriteCount}})
        for (const std::uint32_t count : {0U, 1U, 0xffffffffU, static_cast<std::uint32_t>(original.size())}) {
            if (!sweep.IsWhole && count != 0xffffffffU)
                continue;
            std::string bytes = original;
            std::memcpy(bytes.data() + at, &count, sizeof count);
            tryIndex(bytes, fmt::format("{} = {}", what, count));
        }
    WriteData(File, original);
    EXPECT_GT(tried, sweep.IsWhole ? 100 : 20);
    EXPECT_GT(refused, tried / 4) << "numbers out of range should mostly be refused";
    std::printf("%d atlas indexes with a number out of range tried, %d refused\n", tried, refused);
}

} // namespace
} // namespace zephyrant
