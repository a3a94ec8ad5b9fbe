/*
 * Runs the built programs through a shell and judges them by exit status, printed output and the
 * files they leave in the profile. One group of tests damages or replaces data and expects a
 * refusal in one line; another expects the game to carry on or to stop cleanly on a signal. The
 * rest play scripts, press real keys on a virtual screen or try an installed copy. Run replaces
 * Output each time, so a result needed later has to be copied first. Many commands run under
 * timeout, whose status 124 means that the time was up.
 */
#include "platform/base/Strings.h"
#include "platform/render/AtlasFormat.h"
#include "support/ApplicationTest.h"
#include "support/Expansions.h"
#include "support/Impostors.h"

#include <sys/wait.h>

#include <fstream>

namespace zephyrant {
namespace {

using testing::AllOf;
using testing::ContainsRegex;
using testing::HasSubstr;

/// The two programs, run as a person runs them.
class Programs : public ApplicationTest {
protected:
    /// The exit status; what was printed goes into `Output`. The graphics driver's own leaks are not ours to find.
    int Run(const std::string& command) {
        const auto log = Options.ProfileFolder / "output.txt";
        // The parentheses make the redirection cover a whole pipeline or list of commands, not
        // just its last part. The display variables are unset so that no window opens on the
        // desktop of whoever runs the tests; a command that needs a screen brings its own. PROFILE
        // is exported for use inside the command.
        const std::string line = fmt::format(
            "cd '{}' && unset DISPLAY WAYLAND_DISPLAY && export SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 "
            "PROFILE='{}' && ({}) >'{}' 2>&1",
            ProgramFolder().string(), Options.ProfileFolder.string(), command, log.string());
        const int status = std::system(line.c_str());
        // A log that cannot be read counts as empty output, so that the expectations on it fail
        // rather than this line.
        Output = ReadFile(log).value_or("");
        // This is the status of the last part of the command, as with any shell pipeline: in "echo
        // dance | ./playtest -" it is that of playtest.
        return WEXITSTATUS(status);
    }

    /// A page of the common sprites, "atlases/Common-<n>.page"; empty when there is none.
    static std::string CommonAtlasPage() {
        // ListFiles gives the names without their extension, so it is put back on below.
        for (const std::string& page : ListFiles(DataPath("atlases"), ".page"))
            if (page.starts_with("Common-"))
                return "atlases/" + page + ".page";
        return {};
    }

    std::string Output;
};

TEST_F(Programs, TroubleIsOneClearLineAndAnExitStatus) {
    struct Case {
        const char* Command;
        int Status;
        const char* Says;
    };
    // Status 2 is expected where the start is refused, and 1 where a script fails on its way. An
    // empty scene name must be refused like an unknown one, not be taken for no name given.
    const Case cases[] = {
        {"./zephyrant --colour", 2, "--colour"},
        {"./zephyrant --size 5", 2, "WxH"},
        {"./zephyrant --profile \"$PROFILE\" --data /nowhere", 2, "/nowhere"},
        {"./zephyrant --profile \"$PROFILE\" --scene Atlantis", 2, "Atlantis"},
        {"SDL_VIDEODRIVER=offscreen timeout 30 ./zephyrant --profile \"$PROFILE\" --scene VantorRepositoryKernelScene",
         2, "not a place to be"},
        {"./playtest --scene AssetsLoadingScene /dev/null", 2, "not a place to be"},
        {"./zephyrant --profile \"$PROFILE\" --scene ''", 2, "there is no scene \"\""},
        {"./playtest --scene '' /dev/null", 2, "there is no scene \"\""},
        {"env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER SDL_KMSDRM_DEVICE_INDEX=99 "
         "timeout 60 ./zephyrant --profile \"$PROFILE\"",
         2, "no display"},
        {"SDL_VIDEODRIVER=dummy ./zephyrant --profile \"$PROFILE\"", 2, "OpenGL ES 3.0"},
        {"./playtest /nowhere", 2, "/nowhere"},
        {"./playtest .", 2, ". is a folder"},
        {"echo dance | ./playtest -", 1, "line 1"},
        {"printf 'until MainMenuScene\\nclick ContinueButton' | ./playtest -", 1, "interactable"},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(Run(test.Command), test.Status) << test.Command;
        EXPECT_THAT(Output, HasSubstr(test.Says)) << test.Command;
        // Counting line ends makes sure that the message stands alone, with no second error and no
        // chatter from a library beside it.
        EXPECT_EQ(std::count(Output.begin(), Output.end(), '\n'), 1) << Output;
    }
}

// Each would otherwise leave the game on its starfield for ever, or log a line in every frame.
TEST_F(Programs, DataThatCannotBeLoadedStopsTheStartWithOneLine) {
    struct Case {
        std::string File;
        // Takes the text of the file and gives the damaged text, or nothing when the file is to be
        // removed.
        std::function<std::optional<std::string>(std::string)> Damage;
        std::string Says;
        std::string Scene = "";
    };
    const auto cutShort = [](std::string text) { return text.substr(0, text.size() / 2); };
    const auto missing = [](const std::string&) { return std::nullopt; };
    const auto emptied = [](const std::string&) { return std::string(); };
    const auto replaced = [](std::string_view from, std::string_view to) {
        // Replaces the first match only. If the data no longer contains the text, find gives npos
        // and replace throws std::out_of_range, so an outdated case fails instead of running on
        // intact data. The returned function keeps views, so the arguments must outlive it, as
        // string literals do.
        return [from, to](std::string text) { return text.replace(text.find(from), from.size(), to); };
    };
    // Which showed a black village with the HUD alone.
    const auto cameraOfSize = [](std::string_view size) {
        return [size](std::string text) {
            // The 9 is the length of "<Camera/>", so the whole element gives way to one with a
            // size.
            return text.replace(text.find("<Camera/>"), 9, fmt::format("<Camera Size=\"{}\"/>", size));
        };
    };
    // Templates that make templates, a hundred deep, and a level with no hero.
    WriteTemplateChain("Chain", 100, 1);
    // Adds the first link of the chain as the last object of the scene. The case expects loading
    // to be refused at Chain/15, long before the hundredth link.
    const auto holdingChain = [](std::string text) {
        return text.insert(text.rfind("</Scene>"), R"(<Object template="Chain/0"/>)");
    };
    const auto withoutHero = [](std::string text) {
        // Goes back from the hero's type to the start of its element, and then erases through the
        // closing tag, whose length is the 9. Only that one object is lost; the level stays well
        // formed.
        const auto hero = text.rfind("<object", text.find(R"(type="Hero")"));
        return text.erase(hero, text.find("</object>", hero) + 9 - hero);
    };
    // The number in the page's name is not fixed here, so the name is looked up. Without a page
    // the cases that damage it could not be run.
    const std::string commonPage = CommonAtlasPage();
    ASSERT_FALSE(commonPage.empty());
    const auto index = [](std::function<void(atlas::Index&)> change) {
        // Decodes the index, changes it and encodes it again. The file can thus still be decoded
        // and is wrong only in the value changed, which tests the checks that come after decoding.
        return [change](const std::string& bytes) {
            auto index = atlas::Decode<atlas::Index>(bytes);
            change(index);
            return atlas::Encode(index);
        };
    };
    // What the renderer, code, a scene, a template, a material or a language names, though no scene may be shown yet.
    const Case cases[] = {
        {"catalogues/ItemDescriptors.xml", cutShort, "catalogues/ItemDescriptors.xml:"},
        {"catalogues/EnemyDescriptors.xml", cutShort, "catalogues/EnemyDescriptors.xml:"},
        {"catalogues/QuestDescriptors.xml", missing, "catalogues/QuestDescriptors.xml is missing"},
        {"scenes/MainMenuScene.xml",
         [](std::string text) { return text.replace(text.find("Menus/Menu"), 10, "Menus/Lost"); }, "Menus/Lost"},
        {"scenes/MainMenuScene.xml", missing, "scenes/MainMenuScene.xml"},
        {"scenes/Starting Movie.xml", missing, "scenes/Starting Movie.xml"},
        {"scenes/Starting Movie.xml",
         [](std::string text) { return text.replace(text.find("GUI/SkipMovie"), 13, "GUI/SkipMoovie"); },
         "scenes/Starting Movie.xml:24: Starting Movie/Screen/SkipButton/Label: the texts have no term "
         "\"GUI/SkipMoovie\""},
        {"shaders/StarrySky.frag", [](const std::string& text) { return text + "\nvoid broken("; },
         "shaders/StarrySky.frag: "},
        {"shaders/StarrySky.frag", emptied, "shaders/StarrySky.frag: "},
        {"shaders/Batch.frag", missing, "shaders/Batch.frag: "},
        {"shaders/Batch.vert", emptied, "shaders/Batch.vert: "},
        {"shaders/Picture.vert", missing, "shaders/Picture.vert: "},
        {"shaders/Copy.frag", missing, "shaders/Copy.frag"},
        {"shaders/Fxaa.frag", missing, "shaders/Fxaa.frag"},
        {"shaders/Skorv.frag", missing, "shaders/Skorv.frag"},
        {"materials/Skorv.xml", missing, "materials/Skorv.xml"},
        {"text/Menus.xml", missing, "The game cannot start: text/Menus.xml: the file cannot be read"},
        {"text/Core.xml", emptied, "text/Core.xml"},
        {"text/Notices.xml", missing, "text/Notices.xml"},
        {"audio/Sounds/Button.ogg", missing, "audio/Sounds/Button.ogg"},
        // Each took the game to 2.6 GB as it was decoded.
        {"audio/Sounds/Logo.ogg", [](const std::string&) { return Silence(10000, 1000); },
         "scenes/IntroScene.xml:8: Clip: \"Sounds/Logo\" is not a sound: audio/Sounds/Logo.ogg: it can play for up to"},
        {"audio/Music/Menu.ogg", [](const std::string&) { return Silence(10000, 1000, 2); },
         "audio/Music/Menu.ogg: it can play for up to 10001 s, longer than music may"},
        {"templates/VelkResourcePrefab.xml", missing, "templates/VelkResourcePrefab.xml is missing"},
        {"fonts/Regular.ttf", missing, "fonts/Regular.ttf: "},
        {commonPage, cutShort, commonPage + " is missing or damaged"},
        {commonPage, missing, commonPage + " is missing or damaged"},
        // A theme refused the first, as vector::_M_range_check; the second loaded a level at 1.16 GB.
        {"atlases/sprites.index", index([](atlas::Index& index) { index.Sprites.back().Page = 9999; }),
         "atlases/sprites.index: sprite \""},
        {"atlases/sprites.index",
         index([](atlas::Index& index) { index.Pages[0].Width = index.Pages[0].Height = 16384; }),
         "atlases/sprites.index: page 0, "},
        {"templates/Scenes/Camera.xml", cameraOfSize("0"), "templates/Scenes/Camera.xml:2: Size: \"0\" is out of"},
        {"templates/Scenes/Camera.xml", cameraOfSize("-0"), "Camera.xml:2: Size: \"-0\" is out of its range"},
        {"templates/Scenes/Camera.xml", cameraOfSize("0.000001"), "Camera.xml:2: Size: \"0.000001\" is out of"},
        {"scenes/Starting Movie.xml", holdingChain, "templates/Chain/15.xml:1: template: templates are nested more"},
        {"levels/Spaceship.tmx", withoutHero, "levels/Spaceship.tmx:2: a place of play needs a hero", "Spaceship"},
        // The catalogues took these as the field's default, or as they stood.
        {"catalogues/EnemyDescriptors.xml", replaced(R"(Health="30")", R"(Health="NaN")"),
         "catalogues/EnemyDescriptors.xml:4: Health: \"NaN\" is not an integer"},
        {"catalogues/EnemyDescriptors.xml", replaced(R"(MovingSpeed="2.4")", R"(MovingSpeed="1e6")"),
         "catalogues/EnemyDescriptors.xml:4: MovingSpeed: \"1e6\" is out of its range"},
        {"catalogues/ItemDescriptors.xml", replaced(R"(Price="30")", R"(Price="1.5")"),
         "catalogues/ItemDescriptors.xml:5: Price: \"1.5\" is not an integer"},
        {"catalogues/ItemDescriptors.xml", replaced(R"(MinCriticalChance="0.02")", R"(MinCriticalChance="2")"),
         "catalogues/ItemDescriptors.xml:102: MinCriticalChance: \"2\" is out of its range, from 0 to 1"},
        {"catalogues/QuestDescriptors.xml", replaced(R"(RewardExperience="50")", R"(RewardExperience="5abc")"),
         "catalogues/QuestDescriptors.xml:4: RewardExperience: \"5abc\" is not an integer"},
    };
    for (const Case& test : cases) {
        // Throws when the file does not exist, so a case for a file that was renamed fails at
        // once. The text is kept to undo the damage at the end of the turn.
        const std::string original = ReadFile(DataPath(test.File)).value();
        if (const auto damaged = test.Damage(original))
            WriteData(test.File, *damaged);
        else
            RemoveData(test.File);
        // The time limit turns a start that hangs into status 124, which fails the expectation of
        // 2 instead of holding up the tests.
        const std::string game =
            fmt::format("SDL_VIDEODRIVER=offscreen timeout 30 ./zephyrant --profile \"$PROFILE\" "
                        "--data '{}'{}",
                        Options.DataFolder.string(), test.Scene.empty() ? "" : " --scene " + test.Scene);
        EXPECT_EQ(Run(game), 2) << test.File;
        EXPECT_THAT(Output, AllOf(HasSubstr("The game cannot start: "), HasSubstr(test.Says))) << test.File;
        EXPECT_EQ(std::count(Output.begin(), Output.end(), '\n'), 1) << Output;
        // Without this the next case would meet this damage as well as its own. The checks above
        // are EXPECT rather than ASSERT, so a failed one still lets the file be put back.
        WriteData(test.File, original);
    }
}

// A pipe left the game waiting for ever, with no line and no end; a huge file was read whole, 2 GB of it, before it was
// refused.
TEST_F(Programs, DataThatIsNoFileOrTooLargeStopsTheStartAtOnceWithOneLine) {
    struct Case {
        std::string File;
        Impostor In;
        std::string Says;
        std::string Scene = "";
    };
    const std::string page = CommonAtlasPage();
    ASSERT_FALSE(page.empty());
    // Read by the data readers, the sound, font, atlas and shader loaders; the hero with the first scene that has one.
    const Case cases[] = {
        {"text/Menus.xml", Impostor::Pipe, "text/Menus.xml: not a regular file"},
        {"text/Menus.xml", Impostor::HugeSparseFile, "text/Menus.xml: larger than"},
        {"catalogues/ItemDescriptors.xml", Impostor::HugeSparseFile, "catalogues/ItemDescriptors.xml: larger than"},
        {"templates/Hero.xml", Impostor::HugeSparseFile, "templates/Hero.xml: larger than", "Village"},
        {"catalogues/QuestDescriptors.xml", Impostor::Folder, "catalogues/QuestDescriptors.xml: not a regular file"},
        {"text/Core.xml", Impostor::LinkLoop, "text/Core.xml: Too many levels of symbolic links"},
        {"audio/Sounds/Button.ogg", Impostor::Pipe, "audio/Sounds/Button.ogg: not a regular file"},
        {"fonts/Regular.ttf", Impostor::Pipe, "fonts/Regular.ttf: not a regular file"},
        {"atlases/sprites.index", Impostor::Pipe, "atlases/sprites.index: not a regular file"},
        {page, Impostor::Pipe, page + ": not a regular file"},
        {"shaders/Batch.frag", Impostor::Pipe, "shaders/Batch.frag: not a regular file"},
    };
    for (const Case& test : cases) {
        // Names the file and what stands in its place in the message of a failure, since several
        // cases share a file.
        SCOPED_TRACE(test.File + " as " + Describe(test.In));
        const std::string original = ReadFile(DataPath(test.File)).value();
        // The path has to be free before the impostor can take it.
        RemoveData(test.File);
        PutInPlace(Options.DataFolder / test.File, test.In);
        const auto start = std::chrono::steady_clock::now();
        // The -k option sends SIGKILL ten seconds after the first signal, so even a game that is
        // stuck and ignores SIGTERM cannot block the test.
        EXPECT_EQ(Run(fmt::format(
                      "SDL_VIDEODRIVER=offscreen timeout -k 10 30 ./zephyrant --profile \"$PROFILE\" --data '{}'{}",
                      Options.DataFolder.string(), test.Scene.empty() ? "" : " --scene " + test.Scene)),
                  2);
        EXPECT_THAT(Output, AllOf(HasSubstr("The game cannot start: "), HasSubstr(test.Says)));
        EXPECT_EQ(std::count(Output.begin(), Output.end(), '\n'), 1) << Output;
        // Well below the 30 s of the timeout: the refusal has to come from the game itself and
        // promptly.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
        WriteData(test.File, original);
    }
}

// Two links to the folder itself made the start list the scenes or the atlases for ever, a gigabyte within a minute,
// and a travel to a level named in another letter case too; one to /usr walked it all, and one to / ended in "cannot
// increment recursive directory iterator: Permission denied", naming no file.
TEST_F(Programs, LinksAmongTheFoldersOfTheDataNeitherHoldNorStopTheGame) {
    struct Case {
        // Pairs of the link's place in the data folder and the target it points to.
        std::vector<std::pair<std::string, std::string>> Links;
        const char* Script = "until MainMenuScene";
    };
    // A link to "." makes a folder contain itself, and two of them double the paths with each
    // level: ten levels down there are already 1024. The scripts that travel to "spaceship" in
    // lower case make the game look through the level names, so the links among the levels are met
    // too.
    const Case cases[] = {
        {{{"scenes/a", "."}, {"scenes/b", "."}}},
        {{{"atlases/a", "."}, {"atlases/b", "."}}},
        {{{"levels/a", "."}, {"levels/b", "."}}, "until MainMenuScene\\ntravel spaceship\\nuntil Spaceship"},
        {{{"scenes/up", ".."}, {"scenes/top", "../.."}}},
        {{{"scenes/usr", "/usr"}}},
        {{{"scenes/root", "/"}}},
        {{{"levels/up", ".."}, {"levels/root", "/"}}, "until MainMenuScene\\ntravel spaceship\\nuntil Spaceship"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Links.front().first + " to " + test.Links.front().second);
        for (const auto& [at, target] : test.Links) {
            // Creating a link throws when something already has its name, so the place is cleared
            // first.
            RemoveData(at);
            std::filesystem::create_directory_symlink(target, Options.DataFolder / at);
        }
        const auto start = std::chrono::steady_clock::now();
        // The shell's printf turns the \n in the script into line ends, so playtest reads one
        // command a line.
        EXPECT_EQ(Run(fmt::format("printf '{}' | timeout -k 5 30 ./playtest --profile \"$PROFILE\" --data '{}' -",
                                  test.Script, Options.DataFolder.string())),
                  0);
        // A script without "state" prints nothing when it succeeds. Warnings about the links would
        // show up here.
        EXPECT_EQ(Output, "");
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
        for (const auto& link : test.Links)
            RemoveData(link.first);
    }
}

// Each would otherwise be walked for as long as it goes on.
TEST_F(Programs, AFolderOfTheDataBeyondTheBoundsOfAWalkStopsTheStartWithOneLine) {
    struct Case {
        std::string Folder;
        std::function<void(const std::filesystem::path&)> Fill;
        std::string Says;
    };
    const auto nested = [](int depth) {
        return [depth](const std::filesystem::path& folder) {
            // Builds a path of the given number of folders, one inside the other and each named
            // "a"; create_directories then makes the whole chain at once.
            std::filesystem::path deepest = folder;
            for (int level = 0; level < depth; ++level)
                deepest /= "a";
            std::filesystem::create_directories(deepest);
        };
    };
    const auto entries = [](int count) {
        return [count](const std::filesystem::path& folder) {
            // Empty files named 0, 1, 2 and so on. Their number is what matters, not what is in
            // them.
            for (int entry = 0; entry < count; ++entry)
                std::ofstream(folder / fmt::format("{}", entry));
        };
    };
    // The path that the message must name. Counted from scenes, "deep" is the first folder and the
    // last "a" the thirty-third, one beyond the bound of 32.
    std::string deepest = "scenes/deep";
    for (int level = 0; level < 32; ++level)
        deepest += "/a";
    // The 10000 files come on top of the folder that holds them, so the walk meets at least 10001
    // entries. For the wide folders the message names the folder where the walk began, not the one
    // that was filled.
    const Case cases[] = {
        {"scenes/deep", nested(32), deepest + ": lies more than 32 folders deep"},
        {"atlases/many", entries(10'000), "atlases: holds more than 10000 entries"},
        {"scenes/many", entries(10'000), "scenes: holds more than 10000 entries"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Folder);
        RemoveData(test.Folder);
        std::filesystem::create_directory(Options.DataFolder / test.Folder);
        test.Fill(Options.DataFolder / test.Folder);
        EXPECT_EQ(Run(fmt::format("SDL_VIDEODRIVER=offscreen timeout -k 10 30 ./zephyrant --profile \"$PROFILE\" "
                                  "--data '{}'",
                                  Options.DataFolder.string())),
                  2);
        EXPECT_THAT(Output, AllOf(testing::StartsWith("error: The game cannot start: "), HasSubstr(test.Says)));
        EXPECT_EQ(std::count(Output.begin(), Output.end(), '\n'), 1) << Output;
        std::filesystem::remove_all(Options.DataFolder / test.Folder);
    }
}

// The game waited for a reader of the pipe as it entered the village, and then no longer heard a stop signal: only
// SIGKILL ended it, with nothing saved.
TEST_F(Programs, AProfileFileThatIsNoFileNeitherHoldsNorStopsTheGame) {
    struct Case {
        const char* File;
        Impostor In;
    };
    const Case cases[] = {
        {"analytics.jsonl", Impostor::Pipe},
        {"analytics.jsonl", Impostor::HugeSparseFile},
        {"games-service.json", Impostor::Pipe},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(fmt::format("{} as {}", test.File, Describe(test.In)));
        // A profile of its own for each case, so that a save left by an earlier case cannot
        // satisfy the check of the preferences. The name contains spaces, hence the quotes around
        // it in the command.
        const auto profile = Options.ProfileFolder / fmt::format("{} {}", test.File, Describe(test.In));
        std::filesystem::create_directories(profile);
        PutInPlace(profile / test.File, test.In);
        // The script waits far longer than the test does. After five seconds timeout sends
        // SIGTERM, and 124 says that this ended the game. Had it taken the SIGKILL that follows 20
        // s later, the status would be 137.
        EXPECT_EQ(Run(fmt::format("printf 'until Village\\nwait 100000' | timeout --kill-after 20 --signal TERM 5 "
                                  "./playtest --profile '{}' --scene Village -",
                                  profile.string())),
                  124)
            << Output;
        // The name of the scene in the preferences shows that the game saved although it was
        // stopped from outside.
        EXPECT_THAT(ReadFile(profile / "preferences.json").value_or(""), HasSubstr("Village"));
        // One line about the odd file is allowed, but not one for each attempt to write to it.
        EXPECT_LE(std::count(Output.begin(), Output.end(), '\n'), 1) << Output;
    }
}

TEST_F(Programs, StartInASceneNamedInAnyLetterCase) {
    // The scene is asked for in lower case and awaited under its proper name, so the game must
    // have taken up the name as the file has it.
    EXPECT_EQ(Run("echo 'until Village' | ./playtest --scene village -"), 0) << Output;
    EXPECT_EQ(Output, "");
}

// Started from its desktop entry, the game has no terminal, and the player would see nothing at all.
TEST_F(Programs, AGameWithNoTerminalShowsWhyItCannotStartInABoxSlow) {
    // Cut short before the window opens, so that what is shown is the box.
    const std::string items = ReadFile(DataPath("catalogues/ItemDescriptors.xml")).value();
    WriteData("catalogues/ItemDescriptors.xml", items.substr(0, items.size() / 2));
    // Standard input from /dev/null and discarded errors stand for the missing terminal. The loop
    // looks once a second, up to 30 times, for a window titled Zephyrant and prints "shown" when
    // there is one. The game is then killed, because nobody is there to close the box.
    const std::string script = fmt::format(R"(xvfb-run -a -s '-screen 0 1280x720x24' sh -c '
        ./zephyrant --profile "$PROFILE" --data "{}" </dev/null 2>/dev/null & game=$!
        for i in $(seq 30); do xwininfo -root -tree | grep -q "\"Zephyrant\"" && echo shown && break; sleep 1; done
        kill -KILL $game; wait $game')",
                                           Options.DataFolder.string());
    // The status is not looked at, since the game ends by SIGKILL here in any case.
    Run(script);
    EXPECT_THAT(Output, HasSubstr("shown"));
}

// It went on for the whole of the wait, almost two minutes of frames, before it looked at the signal.
TEST_F(Programs, AStopSignalEndsAPlaytestInTheMiddleOfALongWait) {
    const auto start = std::chrono::steady_clock::now();
    // SIGTERM comes after 2 s and SIGKILL would follow only 60 s later. An end within the 20 s
    // checked below therefore means that the program obeyed the first signal in the middle of its
    // wait.
    EXPECT_EQ(Run("printf 'wait 100000' | timeout --kill-after 60 --signal TERM 2 ./playtest -"), 124) << Output;
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
}

// Started with nohup, or by a shell that ignores it for its background jobs, the game is meant to outlive its terminal.
TEST_F(Programs, AHangUpThatWasIgnoredAtTheStartStaysIgnored) {
    // The shell waits up to 30 s, in steps of 0.1 s, for the answer to "state", which tells that
    // the game is up; a signal sent earlier might hit it before it has dealt with signals at all.
    // nohup starts it with SIGHUP ignored. "kill -0" sends nothing and only asks whether the
    // process still exists.
    const std::string script = R"(printf 'state\nwait 100000' | nohup ./playtest - >"$PROFILE/started" 2>&1 & game=$!
        for i in $(seq 300); do grep -qs scene "$PROFILE/started" && break; sleep 0.1; done
        kill -HUP $game; sleep 1
        kill -0 $game && echo runs on
        kill -TERM $game; wait $game)";
    // The status is that of the wait for the game, so a SIGTERM must still end it in order, with
    // 0, after the hang-up was ignored.
    EXPECT_EQ(Run(script), 0) << Output;
    EXPECT_THAT(Output, HasSubstr("runs on"));
}

TEST_F(Programs, TheSameSeedAndScriptGiveTheSameRun) {
    // The script ends with "state", so the output holds where the fight has led. Moving, firing
    // and jumping give differences between two runs the chance to show.
    const std::string fight = "printf 'until Spaceship\\nhold Right\\nhold Fire\\nwait 4\\npress Jump\\nwait "
                              "6\\nstate' | ./playtest --scene Spaceship --seed 5 -";
    ASSERT_EQ(Run(fight), 0) << Output;
    // Copied, because the second run overwrites Output.
    const std::string first = Output;
    EXPECT_THAT(first, HasSubstr(R"({"scene":"Spaceship","timeScale":1.0,)"));
    Run(fight);
    EXPECT_EQ(Output, first);
}

TEST_F(Programs, AGameInARealWindowSavesWhenItIsToldToStopSlow) {
    // SIGHUP is what a closed terminal sends.
    for (const char* signal : {"TERM", "HUP"}) {
        SCOPED_TRACE(signal);
        // Both the save and its backup are removed, so what is continued below can only come from
        // this round and not from the signal tried before.
        for (const char* name : {"preferences.json", "preferences.backup.json"})
            std::filesystem::remove(Options.ProfileFolder / name);
        // The search waits until the window is visible, at most 60 s, and three more seconds let
        // the scene get going. The last wait hands on the game's own exit status.
        const std::string script = fmt::format(R"(xvfb-run -a -s '-screen 0 1280x720x24' sh -c '
            ./zephyrant --profile "$PROFILE" --scene Village & game=$!
            timeout 60 xdotool search --sync --onlyvisible --name Zephyrant >/dev/null; sleep 3
            kill -{} $game; wait $game')",
                                               signal);
        // A process that a signal killed would give 128 plus its number, such as 143 for SIGTERM.
        // A 0 means that the game caught the signal and ended by itself.
        ASSERT_EQ(Run(script), 0) << Output;
        // Without a save the button cannot be clicked, as a case further up expects. Reaching the
        // village through it proves that the save was written and can be read.
        EXPECT_EQ(Run("printf 'until MainMenuScene\\nclick ContinueButton\\nuntil Village' | "
                      "./playtest --profile \"$PROFILE\" -"),
                  0)
            << Output;
    }
}

/// A seam, a slope, a step and a gap on the way to a portal. No mistake on it is fatal.
class ObstacleCourse : public Programs {
protected:
    // The course is kept with the tests and not with the shipped levels, so it is written into the
    // data folder before a test starts a program.
    ObstacleCourse() { WriteData("levels/Course.tmx", ReadFile(SourceFolder() / "tests/levels/Course.tmx").value()); }

    // The path stands in double quotes because the arguments are also put into a script that is
    // itself in single quotes, where another single quote would end it.
    const std::string Arguments = fmt::format(R"(--data "{}" --scene Course)", Options.DataFolder.string());
};

TEST_F(ObstacleCourse, IsWalkedAndJumpedThroughByAScript) {
    // Right stays held throughout. The first jump is cut short after 0.6 s, and the second is
    // held, with 0.15 s between them for the new press to be told from the old. Use at the end
    // enters the portal.
    const char* script = R"(until Course
        hold Right
        wait 4
        state
        hold Jump
        wait 0.6
        release Jump
        wait 0.15
        hold Jump
        wait 3
        state
        press Use
        until Spaceship)";
    ASSERT_EQ(Run(fmt::format("echo '{}' | ./playtest {} -", script, Arguments)), 0) << Output;
    // The two "state" commands give one line each: the hero is at x = 19.6 after the walk and at x
    // = 35.6 after the jumps. Further decimals are left open.
    EXPECT_THAT(Split(Output, "\n"), testing::ElementsAre(ContainsRegex(R"("hero":\{"x":19\.6[0-9]*,"y":5\.0)"),
                                                          ContainsRegex(R"("hero":\{"x":35\.6[0-9]*,"y":7\.0)")));
}

// The keys are pressed over and over until the portal has been entered, so the game may run at any speed.
TEST_F(ObstacleCourse, IsWalkedAndJumpedThroughByRealKeysInARealWindowSlow) {
    // Each attempt walks right with d, jumps with space and tries the portal with e. The loop ends
    // when the analytics mention the next scene, when the game is no longer running, or after 150
    // attempts.
    const std::string script = fmt::format(R"(xvfb-run -a -s '-screen 0 640x360x24' sh -c '
        ./zephyrant --profile "$PROFILE" --size 640x360 {} & game=$!
        for attempt in $(seq 150); do
            grep -qs Spaceship "$PROFILE/analytics.jsonl" && break
            kill -0 $game || break
            xdotool keydown d keydown space sleep 0.6 keyup space sleep 0.5 key e keyup d
        done
        kill -TERM $game; wait $game')",
                                           Arguments);
    EXPECT_EQ(Run(script), 0) << Output;
    EXPECT_THAT(Output, testing::Not(HasSubstr("error")));
    // There is no script to wait for the scene here, so the recorded event is the proof that the
    // portal was entered.
    EXPECT_THAT(ReadFile(Options.ProfileFolder / "analytics.jsonl").value_or(""),
                HasSubstr(R"("event":"SceneUnlocked","data":{"Scene":"Spaceship")"));
}

TEST_F(Programs, AnInstalledGameStandsOnItsOwnSlow) {
    // The space in the name is deliberate test data: paths written into the installed files have
    // to survive it.
    const auto prefix = Options.ProfileFolder / "a prefix";
    ASSERT_EQ(Run("cmake --install . --prefix \"$PROFILE/a prefix\""), 0) << Output;
    // A link could lead back to the folder the game was built in, and the copy would break once
    // that is gone.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(prefix))
        EXPECT_FALSE(entry.is_symlink()) << entry.path();
    // Exactly one index of the atlases and, below, one icon may be installed. The extension is
    // left out of the expected name, as ListFiles does.
    EXPECT_THAT(ListFiles(prefix, ".index"), testing::ElementsAre("share/zephyrant/atlases/sprites"));
    EXPECT_THAT(ListFiles(prefix / "share/icons", ".png"), testing::SizeIs(1));

    // Runs from / so that nothing is found by way of the build folder. The command is taken from
    // the Exec line of the installed desktop entry, as a desktop would start it, with the test's
    // profile and a scene added. With the window up, xprop prints the start of its icon.
    const char* script = R"(cd / && xvfb-run -a -s '-screen 0 1280x720x24' sh -c '
        eval "$(sed -n "s/^Exec=/exec /p" "$PROFILE"/*/share/applications/*.desktop) --profile \"\$PROFILE\" --scene Village &"
        game=$!
        window=$(timeout 60 xdotool search --sync --onlyvisible --name Zephyrant); sleep 3
        xprop -id $window -len 16 -notype 32c _NET_WM_ICON
        kill -TERM $game; wait $game')";
    EXPECT_EQ(Run(script), 0);
    // The icon property begins with the width and height, so this also shows that an icon of 64 by
    // 64 was set.
    EXPECT_THAT(Output, testing::StartsWith("_NET_WM_ICON = 64, 64"));
    EXPECT_THAT(Output, testing::Not(HasSubstr("error")));
    // The installed copy must save on SIGTERM too, into the profile it was given.
    EXPECT_THAT(ReadFile(Options.ProfileFolder / "preferences.json").value_or(""), HasSubstr("Village"));
}

} // namespace
} // namespace zephyrant
