#include "core/model/SceneFlowService.h"
#include "core/view/GlobalGameService.h"
#include "play/PlayTest.h"

#include <regex>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zephyrant {
namespace {

/// Out of range for any field: huge, tiny, negative, none, and what a number field cannot hold at all; and the largest
/// that may be read, in pixels of a map (the edge of the world) and as a number.
constexpr std::string_view AbsurdValues[] = {"1e12", "-1e12", "1e20",  "3e38",  "-3e38",      "1e6",
                                             "-1e6", "1e-30", "0",     "-1",    "2147483647", "-2147483648",
                                             "nan",  "inf",   "32000", "999999"};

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

    std::vector<std::string_view> ValuesFor(std::size_t field) const {
        if (IsWhole)
            return {std::begin(AbsurdValues), std::end(AbsurdValues)};
        return {AbsurdValues[(field * 7 + Seed) % std::size(AbsurdValues)]};
    }
};

/// What a copy of the game made of a level with one number out of range.
enum Outcome { Played = 0, Refused = 10, NeitherPlayedNorRefused, TooManyLines, TooMuchMemory, Threw };

class AbsurdNumbersSlowTest : public PlayTest {
protected:
    static constexpr int MostSeconds = 60;
    static constexpr rlim_t MostMemory = rlim_t(6) << 30; ///< bytes of address space beyond what the game holds
    static constexpr std::size_t MostGrowth = std::size_t(1) << 30; ///< bytes of memory in use beyond the start's

    /// Travels there from here in a copy of this process, and plays on for a while. An abort, a hang or a run out of
    /// memory ends the copy with a signal.
    int TravelInACopy(const std::string& level, const std::string& home) {
        const pid_t child = fork();
        if (child != 0) {
            int status = 0;
            waitpid(child, &status, 0);
            return status;
        }
        alarm(MostSeconds);
#if !defined(__SANITIZE_ADDRESS__)
        rlimit memory{};
        getrlimit(RLIMIT_AS, &memory);
        memory.rlim_cur = AddressSpace() + MostMemory;
        setrlimit(RLIMIT_AS, &memory);
#endif
        const std::size_t resident = ResidentMemory();
        int lines = 0;
        const Subscription count =
            App().Logged.Subscribe([&](LogLevel level, std::string_view) { lines += level != LogLevel::Info; });
        try {
            SceneFlowService::Instance().LoadScene(level);
            const bool arrived = RunUntil([&] { return Service<World>().IsLoaded(level); }, 10);
            if (arrived)
                Play("hold Right\nhold Fire\nwait 1.5\npress Jump\nwait 1.5");
            const bool refused = !arrived && Service<World>().IsLoaded(home) && lines == 1;
            if (ResidentMemory() > resident + MostGrowth)
                std::_Exit(TooMuchMemory);
            std::_Exit(lines > 1 ? TooManyLines : arrived ? Played : refused ? Refused : NeitherPlayedNorRefused);
        } catch (const std::exception& error) {
            std::fprintf(stderr, "%s\n", error.what());
            std::_Exit(Threw);
        }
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
         "Spaceship.tmx:10: Spaceship/Ground: its Shape reaches beyond the world"},
        {"a hero far away", R"(type="Hero" x="512")", R"(type="Hero" x="400000")",
         "Spaceship/Hero: its collider reaches beyond the world (6249"},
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

} // namespace
} // namespace zephyrant
