#include "platform/device/Preferences.h"
#include "platform/base/ScopeExit.h"
#include "platform/device/ProfileLock.h"
#include "support/ApplicationTest.h"
#include "support/SecondProcess.h"

#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include <nlohmann/json.hpp>

namespace zephyrant {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

class PreferencesStore : public ApplicationTest {
protected:
    static Preferences& Store() { return Service<Preferences>(); }
    std::filesystem::path File(const char* suffix = "") {
        return (Options.ProfileFolder / "preferences.json").concat(suffix);
    }

    /// A case of what the files are made into.
    struct Case {
        const char* What;
        std::function<void()> Make;
    };

    /// A save whose predecessor is worth keeping.
    void Save(int value) {
        Store().SetInt("Saved", value);
        ASSERT_TRUE(Store().Flush(Preferences::Backup::KeepsOld));
    }

    /// Another game on the same profile, in a copy of this process, that starts ("start": what it read of "Saved",
    /// and whether another game holds the profile), sets "Saved" and flushes ("flush 2"), deletes a key and flushes
    /// ("delete Key") and quits ("quit"); those three answer whether the file was written, or else whether the player
    /// was told so.
    SecondProcess SecondGame() {
        struct Told {
            bool Was = false;
            Subscription Watch;
        };
        return SecondProcess(
            [this] { Stop(); },
            [this, told = std::make_shared<Told>()](const std::string& command) {
                if (command.starts_with("start")) {
                    // "start in FOLDER": on another profile.
                    if (const std::size_t in = command.find(" in "); in != std::string::npos)
                        Options.ProfileFolder = command.substr(in + 4);
                    Restart();
                    told->Was = false;
                    told->Watch = Store().FlushFailed.Subscribe([told = told.get()] { told->Was = true; });
                    return fmt::format("read {}, {}", Store().GetInt("Saved"),
                                       Store().IsInUseElsewhere() ? "in use elsewhere" : "its own");
                }
                bool written = false;
                if (command == "quit") {
                    App().Quit();
                    written = Store().All() == Store().Stored();
                    told->Watch.Dispose();
                    Stop();
                } else {
                    const std::string argument = command.substr(command.find(' ') + 1);
                    if (command.starts_with("delete "))
                        Store().DeleteKey(argument);
                    else
                        Store().SetInt("Saved", std::stoi(argument));
                    written = Store().Flush();
                }
                return std::string(written ? "written" : told->Was ? "not written, told" : "not written");
            });
    }

    /// A first save, then its backup made into something else; what that is.
    std::filesystem::file_status SaveAndMakeBackup(const std::function<void()>& make) {
        Save(1);
        const std::filesystem::path backup = Options.ProfileFolder / "preferences.backup.json";
        std::filesystem::remove_all(backup);
        make();
        return std::filesystem::symlink_status(backup);
    }
};

TEST_F(PreferencesStore, ValuesKeepTheirKindAcrossAQuit) {
    Store().SetInt("Count", -7);
    Store().SetFloat("Volume", 0.1f);
    Store().SetString("Hero", "{\"Name\": \"Zoë\"}\n");
    Store().SetInt("Gone", 1);
    Store().DeleteKey("Gone");
    Restart();
    EXPECT_EQ(Store().GetInt("Count"), -7);
    EXPECT_EQ(Store().GetFloat("Volume"), 0.1f);
    EXPECT_EQ(Store().GetString("Hero"), "{\"Name\": \"Zoë\"}\n");
    EXPECT_EQ(Store().GetInt("Hero", 3), 3);
    EXPECT_FALSE(Store().HasKey("Gone"));
}

TEST_F(PreferencesStore, ADamagedFileIsSetAsideAndTheBackupUsed) {
    int count = 0;
    for (const char* damaged : {"", "{\"Saved\": 2", "[1]", "{\"Saved\": 2,}", "\"Saved\"",
                                "{\"Saved\": 2, \"Saved\": 1}", "{\"Other\": 2, \"Other\": 2}"}) {
        Save(1);
        Save(2);
        Stop();
        std::ofstream(File()) << damaged;
        Restart();
        EXPECT_EQ(Store().GetInt("Saved"), 1) << damaged;
        EXPECT_TRUE(Store().WasDamaged());
        // Even if the game is killed before it flushes again.
        Stop();
        Restart();
        EXPECT_EQ(Store().GetInt("Saved"), 1) << damaged;
        EXPECT_EQ(ReadFile(File(fmt::format(".damaged-{}", ++count).c_str())), damaged);
    }
    EXPECT_THAT(Messages(), Contains(HasSubstr("is damaged")));
}

TEST_F(PreferencesStore, ADamagedBackupIsSetAsideToo) {
    Save(1);
    Save(2);
    Stop();
    std::ofstream(File()) << "{\"Saved\": 2";
    std::ofstream(Options.ProfileFolder / "preferences.backup.json") << "{\"Saved\": 1";
    Restart();
    EXPECT_TRUE(Store().WasDamaged());
    EXPECT_FALSE(Store().HasKey("Saved"));
    EXPECT_EQ(ReadFile(File(".damaged-1")), "{\"Saved\": 2");
    EXPECT_EQ(ReadFile(Options.ProfileFolder / "preferences.backup.json.damaged-1"), "{\"Saved\": 1");
}

TEST_F(PreferencesStore, AValueOfAKindNotHeldIsDroppedAloneAndTheRestKept) {
    Save(1);
    Save(2);
    // Nested deeper than any stack could follow.
    constexpr std::size_t Deep = 1 << 20;
    const std::string deepList = std::string(Deep, '[') + std::string(Deep, ']');
    std::string deepRecord;
    for (std::size_t level = 0; level < Deep / 4; ++level)
        deepRecord += "{\"a\": ";
    deepRecord += "1" + std::string(Deep / 4, '}');
    for (const std::string& stray : std::initializer_list<std::string>{"true", "false", "null", "{}", "{\"a\": 1}",
                                                                       "[1]", "1e300", "-1e39", deepList, deepRecord}) {
        SCOPED_TRACE(stray.substr(0, 20));
        Stop();
        std::ofstream(File()) << fmt::format(R"({{"Saved": 3, "Stray": {}, "Name": "Zoë"}})", stray);
        Restart();
        EXPECT_FALSE(Store().WasDamaged());
        EXPECT_FALSE(Store().IsFromBackup());
        EXPECT_EQ(Store().GetInt("Saved"), 3);
        EXPECT_EQ(Store().GetString("Name"), "Zoë");
        EXPECT_FALSE(Store().HasKey("Stray"));
        EXPECT_TRUE(Store().WasDropped("Stray"));
        EXPECT_FALSE(Store().WasDropped("Saved"));
        EXPECT_THAT(Messages().back(), HasSubstr("Stray"));
    }
    EXPECT_FALSE(std::filesystem::exists(File(".damaged-1")));
}

TEST_F(PreferencesStore, AMissingFileGivesWayToTheBackup) {
    Save(1);
    Save(2);
    Stop();
    std::filesystem::remove(File());
    Restart();
    EXPECT_TRUE(Store().IsFromBackup());
    EXPECT_FALSE(Store().WasDamaged());
    EXPECT_EQ(Store().GetInt("Saved"), 1);
    ASSERT_TRUE(Store().Flush());
    EXPECT_EQ(ReadFile(File()), ReadFile(Options.ProfileFolder / "preferences.backup.json"));
}

TEST_F(PreferencesStore, NothingIsWrittenThatWouldBeTooLargeToReadBack) {
    constexpr std::size_t Limit = 4 << 20;
    Store().SetString("Bulk", "");
    ASSERT_TRUE(Store().Flush());
    const std::size_t around = std::filesystem::file_size(File());
    bool wasTold = false;
    const Subscription watch = Store().FlushFailed.Subscribe([&] { wasTold = true; });

    Store().SetString("Bulk", std::string(Limit - around, 'x'));
    ASSERT_TRUE(Store().Flush());
    ASSERT_EQ(std::filesystem::file_size(File()), Limit);
    const auto atTheLimit = ReadFile(File());
    Restart();
    EXPECT_EQ(Store().GetString("Bulk").size(), Limit - around);

    const Subscription watchAgain = Store().FlushFailed.Subscribe([&] { wasTold = true; });
    // Too large in any form, compact or indented.
    Store().SetString("Bulk", std::string(Limit, 'x'));
    EXPECT_FALSE(Store().Flush());
    EXPECT_TRUE(wasTold);
    EXPECT_EQ(ReadFile(File()), atTheLimit);
    Restart();
    EXPECT_EQ(Store().GetString("Bulk").size(), Limit - around);
}

// Indented, a file full of stray values may be larger than may be read; it is written compactly then, and each value
// that was read as it was read, so that what could be read can be saved again.
TEST_F(PreferencesStore, AFileThatWasReadCanBeSavedAgain) {
    constexpr std::size_t Limit = 4 << 20;
    // The texts of the stray values, taken in turn; those after the first two were longer or other when written back.
    const std::vector<std::vector<std::string>> cases{
        {"7", "0.1"},
        // Written back as 10000000000.0, the file was too large to be saved.
        {"9999999999"},
        {"-9999999999", "1e5", "0.30000001192092896"},
        {"-0", "1E2", R"("\u00e9\/")", "4294967296", "0.5000"},
    };
    for (const auto& strays : cases) {
        SCOPED_TRACE(strays.front());
        Stop();
        for (const char* name : {"preferences.json", "preferences.backup.json"})
            std::filesystem::remove(Options.ProfileFolder / name);
        std::string text = "{";
        std::vector<std::string> members;
        for (std::size_t key = 0; text.size() < Limit - 40'000; ++key) {
            members.push_back(fmt::format(R"("k{:06}":{})", key, strays[key % strays.size()]));
            text += members.back() + ",";
        }
        text += R"("Saved":1,"Pad":")";
        text += std::string(Limit - 10'000 - text.size(), 'x') + "\"}";
        WriteFileDurably(File(), text);
        Restart();
        ASSERT_EQ(Store().GetInt("Saved"), 1);
        const Preferences::Values read = Store().All();
        Save(2);
        EXPECT_LE(std::filesystem::file_size(File()), Limit);
        const std::string written = ReadFile(File()).value_or("");
        for (std::size_t member = 0; member < strays.size(); ++member)
            EXPECT_NE(written.find(members[member] + ","), std::string::npos) << members[member] << " as it was read";
        Restart();
        EXPECT_EQ(Store().GetInt("Saved"), 2);
        Preferences::Values saved = Store().All();
        saved["Saved"] = 1;
        EXPECT_EQ(saved, read);
    }

    // Whatever fits is indented, for a person to read.
    Stop();
    for (const char* name : {"preferences.json", "preferences.backup.json"})
        std::filesystem::remove(Options.ProfileFolder / name);
    Restart();
    Store().SetFloat("Volume", 0.1f);
    Save(3);
    EXPECT_EQ(ReadFile(File()), "{\n  \"Saved\": 3,\n  \"Volume\": 0.1\n}\n");
    // And a value read in another form than the store's is written back so, indented or not.
    Stop();
    WriteFileDurably(File(), R"({"Saved":3,"Volume":1e-1,"Name":"Zo\u00eb"})");
    Restart();
    Store().SetInt("Saved", 4);
    ASSERT_TRUE(Store().Flush());
    EXPECT_EQ(ReadFile(File()), "{\n  \"Name\": \"Zo\\u00eb\",\n  \"Saved\": 4,\n  \"Volume\": 1e-1\n}\n");
    // Once a value is changed, it is written in the store's own form.
    Store().SetString("Name", "Zoë Vex");
    Store().SetFloat("Volume", 0.2f);
    ASSERT_TRUE(Store().Flush());
    EXPECT_EQ(ReadFile(File()), "{\n  \"Name\": \"Zoë Vex\",\n  \"Saved\": 4,\n  \"Volume\": 0.2\n}\n");
}

// Files made at random of values in every form that JSON allows, spaced every way, with stray values that hold
// brackets and quotes in strings: each value that is kept is written back as it was read, after its key, and reads
// back the same, whichever member the game changed.
TEST_F(PreferencesStore, ARandomFileIsWrittenBackWithEachValueAsItWasRead) {
    const std::vector<std::string> keys = {"k", R"(Zo\u00eb)", R"(a\"b)", "sp ace", R"(\/)"};
    const std::vector<std::string> kept = {"7",
                                           "-0",
                                           "9999999999",
                                           "-12",
                                           "4294967296",
                                           "1E2",
                                           "1e-2",
                                           "0.5000",
                                           "0.1",
                                           "-3.25e+1",
                                           R"("plain")",
                                           R"("\u00e9\n\t\"\\")",
                                           R"("\ud83d\ude00")",
                                           R"("\/}{,")",
                                           "\"\""};
    const std::vector<std::string> dropped = {"true", "null", "1e300", R"([1, {"a": "}"}])", R"({"x": ["]", 2]})"};
    const std::vector<std::string> spaces = {"", " ", "\n  ", "\t", "\r\n"};
    Random random(11);
    for (int round = 0; round < 60; ++round) {
        SCOPED_TRACE(round);
        const auto space = [&] { return spaces[static_cast<std::size_t>(random.Range(0, 5))]; };
        std::string text = space() + "{";
        std::vector<std::pair<std::string, std::string>> members;
        const int count = random.Range(1, 30);
        for (int member = 0; member < count; ++member) {
            const std::string key = fmt::format("\"{}{}\"", keys[static_cast<std::size_t>(random.Range(0, 5))], member);
            const bool isKept = random.Chance(0.8f);
            const auto& forms = isKept ? kept : dropped;
            const std::string value = forms[static_cast<std::size_t>(random.Range(0, static_cast<int>(forms.size())))];
            if (isKept)
                members.emplace_back(nlohmann::json::parse(key).get<std::string>(), value);
            text += fmt::format("{}{}{}:{}{}{}{}", member ? "," : "", space(), key, space(), value, space(), "");
        }
        text += "}" + space();
        Stop();
        WriteFileDurably(File(), text);
        Restart();
        ASSERT_FALSE(Store().WasDamaged()) << text;
        const Preferences::Values read = Store().All();
        ASSERT_EQ(read.size(), members.size()) << text;
        // One of them changed, or one added.
        const auto& [changed, _] = members[static_cast<std::size_t>(random.Range(0, static_cast<int>(members.size())))];
        random.Chance(0.5f) ? Store().SetString(changed, "changed") : Store().SetInt("Added", 1);
        ASSERT_TRUE(Store().Flush());
        const std::string written = ReadFile(File()).value_or("");
        for (const auto& [key, value] : members) {
            if (key == changed && Store().GetString(key) == "changed")
                continue;
            const std::string member = nlohmann::json(key).dump() + ": " + value;
            EXPECT_NE(written.find(member), std::string::npos) << member << " in " << written;
        }
        const Preferences::Values saved = Store().All();
        Restart();
        EXPECT_EQ(Store().All(), saved) << written;
    }
}

TEST_F(PreferencesStore, ALinkedFileIsWrittenWhereTheLinkLeads) {
    namespace fs = std::filesystem;
    const fs::path synced = Options.ProfileFolder / "synced";
    fs::create_directory(synced);
    Save(1);
    // Moved into the synced folder, and reached from the profile through a relative link and a second one, as a
    // synced folder often is.
    fs::rename(File(), synced / "zephyrant.json");
    fs::create_symlink("synced", Options.ProfileFolder / "cloud");
    fs::create_symlink("cloud/zephyrant.json", File());
    Restart();
    ASSERT_EQ(Store().GetInt("Saved"), 1);
    Save(2);
    Restart();
    Save(3);
    EXPECT_TRUE(fs::is_symlink(File()));
    EXPECT_EQ(fs::read_symlink(File()), "cloud/zephyrant.json");
    EXPECT_THAT(ReadFile(synced / "zephyrant.json").value_or(""), HasSubstr("\"Saved\": 3"));
    EXPECT_THAT(ReadFile(Options.ProfileFolder / "preferences.backup.json").value_or(""), HasSubstr("\"Saved\": 2"));
    EXPECT_EQ(std::vector(fs::directory_iterator(synced), fs::directory_iterator()).size(), 1u);
}

TEST_F(PreferencesStore, ALinkedFileIsSetAsideWhereTheLinkLeadsAndStaysLinked) {
    namespace fs = std::filesystem;
    const fs::path synced = Options.ProfileFolder / "synced";
    const Case cases[] = {
        {"damaged", [&] { std::ofstream(synced / "zephyrant.json") << "{broken"; }},
        {"sound but not what it should be",
         [] {
             Store().SetAsideFor({{"Saved", 1}});
         }},
    };
    fs::create_directory(synced);
    std::ofstream(synced / "zephyrant.json") << "{}";
    fs::create_symlink("synced/zephyrant.json", File());
    Restart();
    for (const auto& test : cases) {
        SCOPED_TRACE(test.What);
        Save(1);
        Save(2);
        Restart();
        test.Make();
        Restart();
        ASSERT_EQ(Store().GetInt("Saved"), 1);
        // Stopped before the file in its place is written, the link leads nowhere; but it was set aside, not taken
        // away, so the backup is taken up again.
        Stop();
        Restart();
        ASSERT_EQ(Store().GetInt("Saved"), 1);
        Save(3);
        EXPECT_TRUE(fs::is_symlink(File()));
        EXPECT_THAT(ReadFile(synced / "zephyrant.json").value_or(""), HasSubstr("\"Saved\": 3"));
        EXPECT_TRUE(fs::exists(synced / "zephyrant.json.damaged-1"));
        EXPECT_FALSE(fs::exists(File(".damaged-1")));
        fs::remove(synced / "zephyrant.json.damaged-1");
    }
}

// A shared folder that is not mounted yet holds the newest save, which is whole: it is not missing, and the backup
// is not taken up in its place, nor anything made or written where the share will come back.
TEST_F(PreferencesStore, ASaveBehindALinkThatLeadsNowhereIsLeftAsItIsAndNothingIsWrittenThroughIt) {
    namespace fs = std::filesystem;
    const fs::path share = Options.ProfileFolder / "share";
    const fs::path away = Options.ProfileFolder / "share.away";
    const Case cases[] = {
        {"the link's folder away", [&] { fs::rename(share, away); }},
        {"a file where the link's folder was",
         [&] {
             fs::rename(share, away);
             std::ofstream(share) << "a file";
         }},
        {"the folder of a chain of links away",
         [&] {
             fs::remove(File());
             fs::create_symlink("cloud/save.json", File());
             fs::create_symlink("share", Options.ProfileFolder / "cloud");
             fs::rename(share, away);
         }},
    };
    fs::create_directory(share);
    for (const auto& test : cases) {
        SCOPED_TRACE(test.What);
        Save(700);
        Save(800);
        fs::rename(File(), share / "save.json");
        fs::create_symlink("share/save.json", File());
        const auto backup = ReadFile(Options.ProfileFolder / "preferences.backup.json");
        Stop();
        test.Make();
        Restart();
        EXPECT_FALSE(Store().HasKey("Saved")) << "nothing rolled back";
        EXPECT_FALSE(Store().IsFromBackup());
        EXPECT_FALSE(Store().WasDamaged());
        EXPECT_THAT(Store().Unreachable().string(), HasSubstr("save.json"));
        EXPECT_THAT(Store().ReadFailure(), HasSubstr("No such file"));
        Store().SetInt("Saved", 1);
        EXPECT_FALSE(Store().Flush(Preferences::Backup::KeepsOld));
        EXPECT_EQ(Store().LastFlushFailure(), Preferences::FlushFailure::Refused);
        Stop();
        EXPECT_FALSE(fs::exists(share / "save.json")) << "nothing made in its place";
        EXPECT_EQ(ReadFile(Options.ProfileFolder / "preferences.backup.json"), backup);

        // Back: the newest is read where it was.
        if (fs::is_regular_file(share))
            fs::remove(share);
        fs::rename(away, share);
        Restart();
        EXPECT_TRUE(Store().ReadFailure().empty());
        EXPECT_EQ(Store().GetInt("Saved"), 800);
        Save(900);
        EXPECT_THAT(ReadFile(share / "save.json").value_or(""), HasSubstr("900"));
        Stop();
        for (const fs::path& made : {File(), share / "save.json", Options.ProfileFolder / "cloud"})
            fs::remove(made);
        Restart();
    }
}

// A save linked into a synced folder before its first save: every start said that it could not be read and nothing
// would be saved, and none was ever made. A link into a folder that is there is a save not made yet.
TEST_F(PreferencesStore, ASaveLinkedIntoAFolderThatHoldsNoFileYetIsMadeThroughTheLink) {
    namespace fs = std::filesystem;
    const fs::path cloud = Options.ProfileFolder / "cloud";
    Stop();
    fs::create_directory(cloud);
    fs::create_symlink("cloud/save.json", File());
    Restart();
    EXPECT_TRUE(Store().ReadFailure().empty());
    EXPECT_TRUE(Store().Unreachable().empty());
    Save(1);
    EXPECT_TRUE(fs::is_symlink(File()));
    EXPECT_THAT(ReadFile(cloud / "save.json").value_or(""), HasSubstr("\"Saved\": 1"));
    Restart();
    EXPECT_EQ(Store().GetInt("Saved"), 1);
}

// The share of the backup away: the newest is saved without a new backup, and nothing is made where the share was.
TEST_F(PreferencesStore, ABackupBehindALinkThatLeadsNowhereIsLeftAsItIsAndTheSaveGoesOn) {
    namespace fs = std::filesystem;
    const fs::path share = Options.ProfileFolder / "share";
    const fs::path backup = Options.ProfileFolder / "preferences.backup.json";
    fs::create_directory(share);
    Save(700);
    Save(800);
    fs::rename(backup, share / "backup.json");
    fs::create_symlink("share/backup.json", backup);
    Restart();
    ASSERT_EQ(Store().GetInt("Saved"), 800);
    fs::rename(share, Options.ProfileFolder / "share.away");
    std::vector<std::string> reasons;
    const Subscription watch =
        Store().BackupUnreadable.Subscribe([&](const std::string& reason) { reasons.push_back(reason); });
    Save(900);
    Save(1000);
    EXPECT_EQ(reasons.size(), 1u);
    EXPECT_FALSE(fs::exists(share));
    fs::rename(Options.ProfileFolder / "share.away", share);
    Restart();
    EXPECT_EQ(Store().GetInt("Saved"), 1000);
    EXPECT_THAT(ReadFile(backup).value_or(""), HasSubstr("700"));
}

// A share that goes away while the game runs: the save is refused and said to be out of reach, and lands there once
// the share is back.
TEST_F(PreferencesStore, ASaveWhoseShareGoesAwayWhileTheGameRunsIsKeptForWhenItIsBack) {
    namespace fs = std::filesystem;
    const fs::path share = Options.ProfileFolder / "share";
    fs::create_directory(share);
    Save(1);
    fs::rename(File(), share / "save.json");
    fs::create_symlink("share/save.json", File());
    Restart();
    ASSERT_EQ(Store().GetInt("Saved"), 1);
    fs::rename(share, Options.ProfileFolder / "share.away");
    Store().SetInt("Saved", 2);
    EXPECT_FALSE(Store().Flush());
    EXPECT_EQ(Store().LastFlushFailure(), Preferences::FlushFailure::Unreachable);
    EXPECT_THAT(Store().UnreachableNow().string(), HasSubstr("share"));
    EXPECT_FALSE(fs::exists(share));
    fs::rename(Options.ProfileFolder / "share.away", share);
    EXPECT_TRUE(Store().Flush());
    Restart();
    EXPECT_EQ(Store().GetInt("Saved"), 2);
}

TEST_F(PreferencesStore, WhatLiesWhereTheNewFilesAreMadeIsReplacedAndNeverFollowed) {
    namespace fs = std::filesystem;
    const fs::path other = Options.ProfileFolder / "other.txt";
    struct Lying {
        const char* What;
        std::function<void(const fs::path&)> Make;
    };
    const std::vector<Lying> cases{
        {"a link", [&](const fs::path& made) { fs::create_symlink("other.txt", made); }},
        {"a file", [&](const fs::path& made) { std::ofstream(made) << "left by a crash"; }},
        {"a FIFO", [&](const fs::path& made) { ASSERT_EQ(::mkfifo(made.c_str(), 0644), 0); }},
        // Someone's, and kept: the new file is made beside it.
        {"a folder",
         [&](const fs::path& made) {
             fs::create_directory(made);
             std::ofstream(made / "kept.txt") << "kept";
         }},
    };
    for (const auto& [what, make] : cases) {
        SCOPED_TRACE(what);
        for (const char* made : {"preferences.json.tmp", "preferences.backup.json.tmp"})
            fs::remove_all(Options.ProfileFolder / made);
        std::ofstream(other) << "not a save";
        Save(1);
        for (const char* made : {"preferences.json.tmp", "preferences.backup.json.tmp"})
            make(Options.ProfileFolder / made);
        Save(2);
        Save(3);
        EXPECT_EQ(ReadFile(other), "not a save");
        Restart();
        EXPECT_EQ(Store().GetInt("Saved"), 3);
        EXPECT_EQ(Preferences::Parse(ReadFile(Options.ProfileFolder / "preferences.backup.json").value_or(""))
                      .value_or(Preferences::Values{})["Saved"],
                  Preferences::Value(2));
        if (std::string_view(what) == "a folder") {
            EXPECT_EQ(ReadFile(Options.ProfileFolder / "preferences.json.tmp" / "kept.txt"), "kept");
        }
    }
}

TEST_F(PreferencesStore, ABackupThatCannotBeReadIsLeftAsItIsAndTheSaveGoesOn) {
    namespace fs = std::filesystem;
    const fs::path backup = Options.ProfileFolder / "preferences.backup.json";
    const Case cases[] = {
        {"a folder", [&] { fs::create_directories(backup / "inside"); }},
        {"a FIFO", [&] { ASSERT_EQ(mkfifo(backup.c_str(), 0644), 0); }},
        {"a link to a device", [&] { fs::create_symlink("/dev/null", backup); }},
        {"too large", [&] { std::ofstream(backup) << std::string(5 << 20, ' ') << "{}"; }},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.What);
        const auto status = SaveAndMakeBackup(test.Make);
        const auto size = fs::is_regular_file(status) ? fs::file_size(backup) : 0;
        const auto told = [this] {
            return std::ranges::count_if(Messages(), [](const std::string& message) {
                return message.find("backup cannot be read") != std::string::npos;
            });
        };
        const auto toldBefore = told();
        std::vector<std::string> reasons;
        const Subscription watch =
            Store().BackupUnreadable.Subscribe([&](const std::string& reason) { reasons.push_back(reason); });
        Save(2);
        Save(3);
        EXPECT_EQ(reasons.size(), 1u);
        EXPECT_EQ(fs::symlink_status(backup).type(), status.type());
        if (fs::is_regular_file(status)) {
            EXPECT_EQ(fs::file_size(backup), size);
        }
        EXPECT_FALSE(fs::exists(backup.string() + ".tmp"));
        EXPECT_EQ(told(), toldBefore + 1) << "once";
        Restart();
        EXPECT_EQ(Store().GetInt("Saved"), 3);
        fs::remove_all(backup);
    }
}

TEST_F(PreferencesStore, ABackupThatCannotBeWrittenIsLeftAsItIsAndTheSaveGoesOn) {
    namespace fs = std::filesystem;
    const fs::path backup = Options.ProfileFolder / "preferences.backup.json";
    const struct {
        const char* What;
        std::function<void()> Make;
        bool IsTold;
    } cases[] = {
        {"a link into a missing folder", [&] { fs::create_symlink("gone/backup.json", backup); }, true},
        // Where nothing can be made, not even by the root user.
        {"a link into a read-only place", [&] { fs::create_symlink("/proc/zephyrant-backup.json", backup); }, true},
        // Nothing can be kept apart from the file then, and nothing is lost that the player did not link.
        {"a link to the save", [&] { fs::create_symlink("preferences.json", backup); }, false},
        {"the save a link to it",
         [&] {
             fs::rename(File(), backup);
             fs::create_symlink("preferences.backup.json", File());
         },
         false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.What);
        const auto status = SaveAndMakeBackup(test.Make);
        // A link that leads nowhere is a backup that cannot be reached, as one that cannot be read is.
        std::vector<std::string> reasons;
        const auto tell = [&](const std::string& reason) { reasons.push_back(reason); };
        const Subscription watch = Store().BackupUnwritable.Subscribe(tell);
        const Subscription watchUnreadable = Store().BackupUnreadable.Subscribe(tell);
        Save(2);
        Save(3);
        EXPECT_EQ(reasons.size(), test.IsTold ? 1u : 0u);
        EXPECT_EQ(fs::symlink_status(backup).type(), status.type());
        for (const auto& entry : fs::directory_iterator(Options.ProfileFolder))
            EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
        Restart();
        EXPECT_EQ(Store().GetInt("Saved"), 3);
        Stop();
        for (const char* name : {"preferences.json", "preferences.backup.json"})
            fs::remove(Options.ProfileFolder / name);
        Restart();
    }
}

TEST_F(PreferencesStore, AFileThatCannotBeReadIsNeitherSetAsideNorWrittenOver) {
    namespace fs = std::filesystem;
    const struct {
        const char* What;
        std::function<void(const fs::path&)> Make;
        const char* Reason;
    } cases[] = {
        {"a folder", [](const fs::path& file) { fs::create_directory(file); }, "not a regular file"},
        {"a FIFO", [](const fs::path& file) { ASSERT_EQ(mkfifo(file.c_str(), 0644), 0); }, "not a regular file"},
        {"a device", [](const fs::path& file) { fs::create_symlink("/dev/zero", file); }, "not a regular file"},
        {"too large", [](const fs::path& file) { std::ofstream(file) << std::string(5 << 20, ' ') << "{}"; }, "larger"},
        {"a loop", [](const fs::path& file) { fs::create_symlink(file.filename(), file); }, "symbolic links"},
        // As unreadable as a disk that fails: the kernel answers every read of it with an I/O error.
        {"a read error", [](const fs::path& file) { fs::create_symlink("/proc/self/mem", file); }, "Input/output"},
        {"in a profile folder that is a file",
         [&](const fs::path&) {
             std::ofstream(Options.ProfileFolder / "file");
             Options.ProfileFolder /= "file";
         },
         "Not a directory"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.What);
        Save(1);
        Save(2);
        const auto backup = ReadFile(Options.ProfileFolder / "preferences.backup.json");
        ASSERT_TRUE(backup);
        Stop();
        const fs::path profile = Options.ProfileFolder;
        fs::rename(File(), File(".aside"));
        test.Make(File());
        const auto status = fs::symlink_status(File());
        Restart();
        EXPECT_THAT(Store().ReadFailure(), HasSubstr(test.Reason));
        EXPECT_FALSE(Store().WasDamaged());
        EXPECT_FALSE(Store().HasKey("Saved"));
        Store().SetInt("Saved", 3);
        EXPECT_FALSE(Store().Flush(Preferences::Backup::KeepsOld));
        Store().SetInt("Saved", 4);
        EXPECT_FALSE(Store().Flush());
        // The log was told why at the start, and is not told again at every save.
        EXPECT_THAT(Messages(), Not(Contains(HasSubstr("cannot be saved"))));
        Stop();
        EXPECT_EQ(fs::symlink_status(File()).type(), status.type());
        EXPECT_FALSE(fs::exists(File(".damaged-1")));
        EXPECT_EQ(ReadFile(profile / "preferences.backup.json"), backup);

        // Once it is mended, the save is there as it was.
        Options.ProfileFolder = profile;
        fs::remove_all(File());
        fs::rename(File(".aside"), File());
        Restart();
        EXPECT_EQ(Store().GetInt("Saved"), 2);
    }
}

TEST_F(PreferencesStore, ASecondRunOfTheGameReadsTheSaveButNeverWritesOverIt) {
    Save(1);
    const auto before = ReadFile(File());
    SecondProcess second = SecondGame();
    EXPECT_EQ(second.Run("start"), "read 1, in use elsewhere");
    EXPECT_EQ(second.Run("flush 2"), "not written, told");
    EXPECT_EQ(ReadFile(File()), before);
    EXPECT_EQ(second.Run("quit"), "not written, told");
    EXPECT_EQ(ReadFile(File()), before);

    // Once the other has ended, this one is the only one.
    Stop();
    EXPECT_EQ(second.Run("start"), "read 1, its own");
    EXPECT_EQ(second.Run("flush 3"), "written");
    Restart();
    EXPECT_EQ(Store().GetInt("Saved"), 3);
}

// It was refused at every save for the rest of its run, though no other game held the profile any longer.
TEST_F(PreferencesStore, ASecondGameSavesOnceTheFirstHasEndedKeepingWhatThatOneSavedSince) {
    for (const char* key : {"DeletedBySecond", "DeletedByFirst", "Kept"})
        Store().SetInt(key, 1);
    Save(1);
    SecondProcess second = SecondGame();
    EXPECT_EQ(second.Run("start"), "read 1, in use elsewhere");
    EXPECT_EQ(second.Run("flush 2"), "not written, told");
    EXPECT_EQ(second.Run("delete DeletedBySecond"), "not written, told");
    Store().SetInt("Chosen", 7);
    Store().SetInt("Saved", 5);
    Store().DeleteKey("DeletedByFirst");
    ASSERT_TRUE(Store().Flush());
    App().Quit();
    Stop();

    EXPECT_EQ(second.Run("flush 3"), "written");
    EXPECT_EQ(second.Run("quit"), "written");
    Restart();
    // What each changed since it read the file, the second game last.
    EXPECT_EQ(Store().GetInt("Saved"), 3);
    EXPECT_EQ(Store().GetInt("Chosen"), 7);
    EXPECT_FALSE(Store().HasKey("DeletedBySecond"));
    EXPECT_FALSE(Store().HasKey("DeletedByFirst"));
    EXPECT_EQ(Store().GetInt("Kept"), 1);
}

TEST_F(PreferencesStore, NothingLyingInTheProfileLeavesTwoGamesOnItUnlocked) {
    namespace fs = std::filesystem;
    const fs::path lock = Options.ProfileFolder / "preferences.lock";
    const Case cases[] = {
        {"a link to a file elsewhere", [&] { fs::create_symlink(File(), lock); }},
        {"a link to nothing", [&] { fs::create_symlink(Options.ProfileFolder / "nowhere", lock); }},
        {"a folder", [&] { fs::create_directory(lock); }},
        {"a FIFO", [&] { ASSERT_EQ(mkfifo(lock.c_str(), 0644), 0); }},
        {"a file that no one may open", [&] { std::ofstream(lock) << "1", fs::permissions(lock, fs::perms::none); }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.What);
        Stop();
        fs::remove_all(lock);
        test.Make();
        Restart();
        Save(1);
        const auto before = ReadFile(File());
        SecondProcess second = SecondGame();
        EXPECT_EQ(second.Run("start"), "read 1, in use elsewhere");
        EXPECT_EQ(second.Run("flush 2"), "not written, told");
        EXPECT_EQ(second.Run("quit"), "not written, told");
        EXPECT_EQ(ReadFile(File()), before);
    }
}

// A game holds the profile while what its path names changes: the folder is removed, renamed or replaced by a copy, or,
// where the profile is a link, the link is turned to another folder that holds a save. The holder's next write made the
// folder again (or wrote into the copy) under its old lock: a game that had waited for the profile then took the old
// lock, a game started then locked the new folder, and all three wrote one file. Now every write locks what the path
// names now, and reads the file there again unless it holds the bytes that this game last read or wrote.
TEST_F(PreferencesStore, AGameLocksWhatTheProfilesPathNamesNowAtEveryWrite) {
    namespace fs = std::filesystem;
    const fs::path profile = Options.ProfileFolder;
    const fs::path real = profile.string() + ".real";
    const fs::path other = profile.string() + ".other";
    struct Row {
        const char* What;
        bool IsLinked;
        /// Whether the file there is another one then, which is read again.
        bool IsAnother;
        std::function<void()> Make;
    };
    const Row rows[] = {
        {"the folder removed", false, false, [&] { fs::remove_all(profile); }},
        {"the folder renamed", false, false, [&] { fs::rename(profile, other); }},
        {"the folder replaced by a copy", false, false,
         [&] {
             fs::rename(profile, other);
             fs::copy(other, profile, fs::copy_options::recursive);
         }},
        {"the folder replaced by one with another save", false, true,
         [&] {
             fs::rename(profile, other);
             fs::create_directory(profile);
             std::ofstream(File()) << R"({"Saved": 3000, "Theirs": 1})";
         }},
        {"a linked folder turned to another", true, true,
         [&] {
             fs::create_directory(other);
             std::ofstream(other / "preferences.json") << R"({"Saved": 3000, "Theirs": 1})";
             fs::remove(profile);
             fs::create_directory_symlink(other, profile);
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.What);
        Stop();
        for (const fs::path& folder : {profile, real, other})
            fs::remove_all(folder);
        if (row.IsLinked)
            fs::create_directory(real), fs::create_directory_symlink(real, profile);
        else
            fs::create_directory(profile);
        Restart();
        int timesChanged = 0;
        Subscription watch =
            Store().ChangedElsewhere.Subscribe([&](const auto&, const auto&, auto&) { ++timesChanged; });
        Save(700);
        SecondProcess waiting = SecondGame();
        EXPECT_EQ(waiting.Run("start"), "read 700, in use elsewhere");
        row.Make();

        Save(800);
        EXPECT_EQ(timesChanged, row.IsAnother ? 1 : 0) << "the file there is read again when it is another";
        EXPECT_EQ(Store().GetInt("Theirs"), row.IsAnother ? 1 : 0);
        EXPECT_EQ(waiting.Run("flush 2"), "not written, told") << "the old folder is no profile any longer";
        SecondProcess second = SecondGame();
        EXPECT_EQ(second.Run("start"), "read 800, in use elsewhere");
        EXPECT_EQ(second.Run("flush 5000"), "not written, told");
        EXPECT_THAT(ReadFile(File()).value_or(""), HasSubstr("800"));
        watch.Dispose();
        App().Quit();
        Stop();
        EXPECT_EQ(second.Run("flush 5000"), "written");
        EXPECT_EQ(waiting.Run("flush 2"), "not written, told");
        EXPECT_EQ(second.Run("quit"), "written");
        EXPECT_EQ(waiting.Run("quit"), "written") << "once the other has quit";
        Restart();
        EXPECT_EQ(Store().GetInt("Saved"), 2);
    }
    Stop();
    for (const fs::path& folder : {profile, real, other})
        fs::remove_all(folder);
    fs::create_directory(profile);
    Restart();
}

// The profile folder replaced while a game ran, and the new one taken by another game: the first game's last save lay
// in a folder that the path no longer names, yet its next flush, with nothing changed since, said nothing.
TEST_F(PreferencesStore, AGameWhoseProfileWasTakenFromItSaysThatWhatItSavedIsNotThere) {
    namespace fs = std::filesystem;
    const fs::path profile = Options.ProfileFolder;
    const fs::path other = profile.string() + ".other";
    Save(700);
    fs::rename(profile, other);
    fs::create_directory(profile);
    std::ofstream(File()) << R"({"Saved": 3000})";
    SecondProcess second = SecondGame();
    EXPECT_EQ(second.Run("start"), "read 3000, its own");
    bool wasTold = false;
    const Subscription watch = Store().FlushFailed.Subscribe([&] { wasTold = true; });
    EXPECT_FALSE(Store().Flush());
    EXPECT_TRUE(wasTold);
    EXPECT_TRUE(Store().IsInUseElsewhere());
    EXPECT_THAT(ReadFile(File()).value_or(""), HasSubstr("3000"));
    EXPECT_EQ(second.Run("quit"), "written");
    Stop();
    fs::remove_all(other);
}

// One save reached from two profiles: the second's preferences.json links to the first's. Each game locked only its own
// folder, and both wrote the one file. The folder where the save really lives is locked too.
TEST_F(PreferencesStore, OneSaveReachedFromTwoProfilesHasOneWriter) {
    namespace fs = std::filesystem;
    const fs::path profile = Options.ProfileFolder;
    const fs::path another = profile.string() + ".another";
    fs::create_directory(another);
    fs::create_symlink(File(), another / "preferences.json");
    Save(700);
    {
        SecondProcess second = SecondGame();
        EXPECT_EQ(second.Run("start in " + another.string()), "read 700, in use elsewhere");
        EXPECT_EQ(second.Run("flush 5700"), "not written, told");
        EXPECT_THAT(ReadFile(File()).value_or(""), HasSubstr("700"));
        Stop();
        EXPECT_EQ(second.Run("flush 5700"), "written");
        // Now the other way round: the game on the first profile waits for the one on the second.
        Restart();
        EXPECT_TRUE(Store().IsInUseElsewhere());
        Store().SetInt("Saved", 1);
        EXPECT_FALSE(Store().Flush());
        EXPECT_TRUE(fs::is_symlink(another / "preferences.json"));
        EXPECT_THAT(ReadFile(File()).value_or(""), HasSubstr("5700"));
        EXPECT_EQ(second.Run("quit"), "written");
    }
    EXPECT_TRUE(Store().Flush());
    Restart();
    EXPECT_EQ(Store().GetInt("Saved"), 1);
    fs::remove_all(another);
}

TEST_F(PreferencesStore, AGameOnAFileSystemThatRefusesLocksWritesNothingAndSaysWhy) {
    Save(1);
    const auto before = ReadFile(File());
    Stop();
    ProfileLock::LockFolder = [](int, int) { return errno = ENOLCK, -1; };
    const ScopeExit restore([] { ProfileLock::LockFolder = ::flock; });
    Restart();
    EXPECT_EQ(Store().LockFailure(), "No locks available");
    EXPECT_FALSE(Store().IsInUseElsewhere());
    bool wasTold = false;
    const Subscription watch = Store().FlushFailed.Subscribe([&] { wasTold = true; });
    Store().SetInt("Saved", 2);
    EXPECT_FALSE(Store().Flush(Preferences::Backup::KeepsOld));
    EXPECT_TRUE(wasTold);
    EXPECT_EQ(ReadFile(File()), before);

    // It keeps trying.
    ProfileLock::LockFolder = ::flock;
    EXPECT_TRUE(Store().Flush());
    Restart();
    EXPECT_EQ(Store().GetInt("Saved"), 2);
}

TEST_F(PreferencesStore, AFullDiskIsReportedAndLeavesTheOldFileWhole) {
    Save(1);
    const auto before = ReadFile(File());
    int timesTold = 0;
    const Subscription watch = Store().FlushFailed.Subscribe([&] { ++timesTold; });
    Store().SetString("Large", std::string(4096, 'x'));

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tiny{1024, usual.rlim_max};
    const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tiny);
    const bool flushed = Store().Flush();
    Store().SetInt("Saved", 2);
    const bool flushedAgain = Store().Flush();
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, usualHandler);

    EXPECT_FALSE(flushed || flushedAgain);
    EXPECT_EQ(timesTold, 2);
    // The log is told once for each reason in a row, not at every save.
    EXPECT_EQ(std::ranges::count_if(
                  Messages(),
                  [](const std::string& message) { return message.find("cannot be saved") != std::string::npos; }),
              1);
    EXPECT_EQ(ReadFile(File()), before);
    Restart();
    EXPECT_TRUE(Store().HasKey("Large"));
}

TEST_F(PreferencesStore, AProcessKilledWhileFlushingLeavesAReadableStore) {
    Random random(5);
    Save(0);
    int last = 0;
    for (int round = 0; round < 40; ++round) {
        int flushes[2];
        ASSERT_EQ(pipe(flushes), 0);
        const pid_t child = fork();
        while (child == 0) {
            Store().SetInt("Saved", ++last);
            Store().SetString("Bulk", std::string(20000, static_cast<char>('a' + last % 26)));
            if (!Store().Flush() || write(flushes[1], "", 1) != 1)
                _exit(1);
        }
        // However slow the machine, the child is among its flushes before the moment is drawn.
        char first = 0;
        close(flushes[1]);
        ASSERT_EQ(read(flushes[0], &first, 1), 1);
        usleep(static_cast<useconds_t>(random.Range(200, 20000)));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        close(flushes[0]);

        Restart();
        ASSERT_FALSE(Store().WasDamaged());
        ASSERT_GT(Store().GetInt("Saved", -1), last);
        last = Store().GetInt("Saved");
        ASSERT_EQ(Store().GetString("Bulk"), std::string(20000, static_cast<char>('a' + last % 26)));
    }
}

} // namespace
} // namespace zephyrant
