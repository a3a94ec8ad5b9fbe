/*
 * Exercises the local analytics log and the local games service through the files they keep in the
 * profile. Tests report events, progress or scores, then read the file or restart the application
 * to see what was kept. Two of them also run a second process on the same profile: only the
 * process that holds the profile may write, and the other takes over once the holder has quit and
 * stopped.
 */
#include "platform/online/LocalAnalytics.h"
#include "platform/online/LocalGamesService.h"
#include "support/ApplicationTest.h"
#include "support/SecondProcess.h"

#include <sys/stat.h>

#include <fstream>

namespace zephyrant {
namespace {

using StandInTest = ApplicationTest;

TEST_F(StandInTest, AnalyticsAppendsLinesToACappedFile) {
    Analytics::Instance().CustomEvent("Death", {{"Level", 3}, {"Scene", "Lair \"1\""}});
    EXPECT_EQ(ReadFile(ProfilePath("analytics.jsonl")), R"({"event":"Death","data":{"Level":3,"Scene":"Lair \"1\""}})"
                                                        "\n");
    // About 500,000 characters in all. Both files have to exist afterwards, since file_size throws
    // for a missing one, and neither may exceed the cap.
    for (int i = 0; i < 50; ++i)
        Analytics::Instance().CustomEvent("Long", {{"Text", std::string(10'000, 'x')}});
    for (const char* file : {"analytics.jsonl", "analytics.old.jsonl"})
        EXPECT_LE(std::filesystem::file_size(ProfilePath(file)), LocalAnalytics::MaxFileBytes);
}

// A second game appended its events to the log in the profile that the first one held, and either could rotate it.
TEST_F(StandInTest, AnalyticsIsWrittenOnlyByTheGameThatHoldsTheProfile) {
    const auto log = [file = ProfilePath("analytics.jsonl")] { return ReadFile(file).value_or(""); };
    Analytics::Instance().CustomEvent("First", {});
    // Commands drive the second game: "start" brings up its application, and any other text is the
    // name of an event to log.
    SecondProcess second([this] { Stop(); },
                         [this](const std::string& command) {
                             if (command == "start")
                                 Restart();
                             else
                                 Analytics::Instance().CustomEvent(command, {});
                             return std::string();
                         });
    second.Run("start");
    // Read after the second game has started, so the comparison covers just the event that
    // follows.
    const std::string first = log();
    second.Run("Second");
    EXPECT_EQ(log(), first) << "the second game does not hold the profile";
    // Gives up the profile. The second game then writes "Third" without a restart, while "Second"
    // stays lost: events logged without the profile are not kept for later.
    App().Quit();
    Stop();
    second.Run("Third");
    EXPECT_EQ(log(), first + R"({"event":"Third","data":{}})"
                             "\n");
}

TEST_F(StandInTest, TheGamesServiceKeepsWhatASignedInPlayerEarned) {
    std::vector<bool> answers;
    const auto record = [&](bool success) { answers.push_back(success); };
    auto& service = Service<LocalGamesService>();
    service.DefineSteps("Steps", 2);
    // Reported before signing in, so it is answered with false and must not be stored.
    service.ReportProgress("Early", 100, record);
    service.Authenticate(record);
    service.ReportProgress("Half", 50, record);
    service.ReportProgress("Whole", 100, record);
    service.IncrementAchievement("Steps", 1, record);
    service.ReportScore(70, "Board", record);
    service.ReportScore(20, "Board", record);
    EXPECT_FALSE(service.IsUnlocked("Steps"));
    // The calls take effect at once, but their answers wait for a frame and then arrive in the
    // order of the calls.
    EXPECT_TRUE(answers.empty());
    RunFrames();
    EXPECT_THAT(answers, testing::ElementsAre(false, true, true, true, true, true, true));

    Restart();
    auto& later = Service<LocalGamesService>();
    // The step already saved plus this one make 2 of 2, which unlocks the achievement across the
    // restart.
    later.DefineSteps("Steps", 2);
    later.Authenticate(record);
    later.IncrementAchievement("Steps", 1, record);
    EXPECT_TRUE(later.IsUnlocked("Whole") && later.IsUnlocked("Steps"));
    EXPECT_FALSE(later.IsUnlocked("Early") || later.IsUnlocked("Half"));
    // The later score of 20 did not replace the better 70.
    EXPECT_EQ(later.BestScore("Board"), 70);
}

TEST_F(StandInTest, TheGamesServiceSavesNamesThatAreNotUtf8) {
    auto& service = Service<LocalGamesService>();
    service.Authenticate([](bool) {});
    service.ReportScore(70, "Board", [](bool) {});
    // The byte 0xFF cannot occur in UTF-8. Saving this name must not cost the valid score reported
    // before it.
    service.ReportScore(5, "Bo\xffrd", [](bool) {});
    Restart();
    EXPECT_EQ(Service<LocalGamesService>().BestScore("Board"), 70);
}

// The second game wrote its own set over the first's, which lost FirstMoney, SmallFortune and TreasureHunter.
TEST_F(StandInTest, TheGamesServicesOfTwoGamesOnOneProfileLoseNothingThatEitherEarned) {
    const auto earn = [this](const std::string& achievement, std::int64_t score) {
        auto& service = Service<LocalGamesService>();
        // Ten keeps Kills locked while earn runs, twice in each game. The end of the test lowers
        // the goal to 5, so the four saved steps and one more unlock it only if none was lost.
        service.DefineSteps("Kills", 10);
        service.Authenticate([](bool) {});
        service.ReportProgress(achievement, 100, [](bool) {});
        service.IncrementAchievement("Kills", 1, [](bool) {});
        service.ReportScore(score, "Board", [](bool) {});
        RunFrames();
    };
    // "Board" is the first game's best, "Rush" the second's, which writes last.
    const auto rush = [this](std::int64_t score) {
        Service<LocalGamesService>().ReportScore(score, "Rush", [](bool) {});
        RunFrames();
    };
    const auto file = [] { return ReadFile(ProfilePath("games-service.json")).value_or(""); };
    earn("FirstMoney", 70);
    rush(30);
    // Any command other than "start" and "quit" is an achievement to earn, with 50 on "Board" and
    // 90 on "Rush".
    SecondProcess second([this] { Stop(); },
                         [&, this](const std::string& command) {
                             if (command == "start")
                                 Restart();
                             else if (command == "quit")
                                 App().Quit(), Stop();
                             else
                                 earn(command, 50), rush(90);
                             return std::string();
                         });
    second.Run("start");
    // The baseline for the next check: what the second game earns while the first holds the
    // profile must not reach the file yet.
    const std::string first = file();
    second.Run("CosmicLimits");
    EXPECT_EQ(file(), first) << "the second game does not hold the profile";
    // Earned after the second game has started, so a set that it read at its start lacks this
    // achievement and the 95.
    earn("SmallFortune", 95);
    rush(80);
    // Lets go of the profile, so that the second game's next report can be written. That write has
    // to join its own results with those the first game saved meanwhile.
    App().Quit();
    Stop();
    second.Run("TreasureHunter");
    second.Run("quit");

    // The second game has quit by now, so what this service knows comes from the file.
    Restart();
    auto& service = Service<LocalGamesService>();
    for (const char* achievement : {"FirstMoney", "SmallFortune", "CosmicLimits", "TreasureHunter"})
        EXPECT_TRUE(service.IsUnlocked(achievement)) << achievement;
    EXPECT_EQ(service.BestScore("Board"), 95) << "the first game's, the higher";
    EXPECT_EQ(service.BestScore("Rush"), 90) << "the later writer's, the higher";
    // Two steps in each game, the second having read the first one's first; then the last.
    service.DefineSteps("Kills", 5);
    service.Authenticate([](bool) {});
    service.IncrementAchievement("Kills", 1, [](bool) {});
    EXPECT_TRUE(service.IsUnlocked("Kills"));
}

TEST_F(StandInTest, TheGamesServiceLeavesAFileThatItCannotReadAsItIs) {
    namespace fs = std::filesystem;
    const fs::path file = ProfilePath("games-service.json");
    const struct {
        const char* What;
        // Returns void because ASSERT_EQ can only be used in such a function.
        std::function<void()> Make;
        // The name that the file is moved to, or null if it must stay in place. The large file
        // ends in valid JSON, so size is its only fault; the damaged one parses as JSON, but its
        // "steps" is a number.
        const char* Aside;
    } cases[] = {
        // Opening a FIFO would wait for a writer for ever.
        {"a FIFO", [&] { ASSERT_EQ(mkfifo(file.c_str(), 0644), 0); }, nullptr},
        {"a folder", [&] { fs::create_directory(file); }, nullptr},
        {"too large", [&] { std::ofstream(file) << std::string(5 << 20, ' ') << "{}"; }, nullptr},
        {"damaged", [&] { std::ofstream(file) << R"({"unlocked": ["Whole"], "steps": 3})"; },
         "games-service.json.damaged-1"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.What);
        // Stopped first, so that the running service cannot write to the file once the case has
        // been set up.
        Stop();
        fs::remove_all(file);
        test.Make();
        // Looks at the entry itself without opening it, which matters for the FIFO.
        const auto status = fs::symlink_status(file);
        Restart();
        auto& service = Service<LocalGamesService>();
        service.Authenticate([](bool) {});
        // Gives the service something to save, which is when it could overwrite the file it failed
        // to read.
        service.ReportProgress("Other", 100, [](bool) {});
        RunFrames();
        Restart();
        if (test.Aside) {
            EXPECT_TRUE(fs::exists(ProfilePath(test.Aside)));
            // With the damaged file out of the way a new one was saved, and the second restart has
            // read it back.
            EXPECT_TRUE(Service<LocalGamesService>().IsUnlocked("Other"));
            fs::remove(ProfilePath(test.Aside));
        } else {
            // A replaced FIFO or folder would now show up as a regular file.
            EXPECT_EQ(fs::symlink_status(file).type(), status.type());
        }
    }
}

} // namespace
} // namespace zephyrant
