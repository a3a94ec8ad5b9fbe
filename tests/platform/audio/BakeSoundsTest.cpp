/*
 * Runs the real bake_sounds program on recipes written into a temporary folder, then checks the
 * Ogg files it leaves there or the complaint it prints. Sound is judged by decoding it with sox
 * and counting cycles, so both programs must be present.
 */
#include "platform/base/Files.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <cstring>

namespace zephyrant {
namespace {

class BakeSoundsTest : public testing::Test {
protected:
    /// What the baker complained of; empty when it succeeded.
    std::string Bake(const std::string& recipes) {
        WriteFileDurably(Folder.Path() / "Instruments", "instrument Tone release=.5\n synth 3 sine {1} hold=2");
        WriteFileDurably(Folder.Path() / "Recipes", recipes);
        const bool baked =
            Run(fmt::format("'{}' Instruments Recipes . list 2>errors", (ProgramFolder() / "bake_sounds").string()));
        // The prefix keeps a failure apart from success even when nothing was printed.
        return baked ? "" : "failed: " + Read("errors");
    }

    /// The left channel.
    std::vector<short> Decode(const std::string& key) {
        EXPECT_TRUE(Run(fmt::format("sox {}.ogg -t s16 decoded remix 1", key)));
        const std::string bytes = Read("decoded");
        std::vector<short> samples(bytes.size() / sizeof(short));
        std::memcpy(samples.data(), bytes.data(), bytes.size());
        return samples;
    }

    bool Run(const std::string& command) {
        // The shell starts in the temporary folder, so commands can name its files without a path.
        return std::system(fmt::format("cd '{}' && {}", Folder.Path().string(), command).c_str()) == 0;
    }

    std::string Read(const std::string& file) { return ReadFile(Folder.Path() / file).value_or(""); }

    TemporaryFolder Folder;
};

TEST_F(BakeSoundsTest, ChordTonesAreInTuneAndTheLastNoteRingsOverTheLoopsStart) {
    ASSERT_EQ(Bake("music Tune tempo=120\n chords C F#m\n play Tone bars=2 octave=4 3:16"), "");
    const std::vector<short> samples = Decode("Tune");
    // Two bars of four beats at tempo 120 last 4 s, at 32000 samples a second.
    ASSERT_EQ(samples.size(), 4u * 32000);
    const auto cyclesBetween = [&](int first, int end) {
        int cycles = 0;
        // Counts upward zero crossings, one for each cycle. It reads one sample ahead, so end must
        // be less than the number of samples.
        for (int i = first; i < end; ++i)
            cycles += samples[i] < 0 && samples[i + 1] >= 0;
        return cycles;
    };
    // This second lies within bar 2, where the third of F#m is A4, 440 Hz. The same pitch in the
    // file's first 0.1 s, 44 cycles, is the tail of that note carried round the loop.
    EXPECT_NEAR(cyclesBetween(80000, 112000), 440, 1);
    EXPECT_NEAR(cyclesBetween(0, 3200), 44, 1);
}

TEST_F(BakeSoundsTest, IsRepeatableAndRemovesWhatIsNoLongerMade) {
    ASSERT_EQ(Bake("sound Old\n synth .2 whitenoise"), "");
    const std::string first = Read("Old.ogg");
    ASSERT_EQ(Bake("sound New\n synth .2 whitenoise"), "");
    EXPECT_EQ(Read("New.ogg"), first);
    // Read gives an empty string for a file that is gone.
    EXPECT_EQ(Read("Old.ogg"), "");
}

TEST_F(BakeSoundsTest, AFaultIsNamedWithItsLine) {
    // Faults in the text name their own line, while those found on making a sound name the line of
    // its heading.
    const std::pair<const char*, const char*> cases[] = {
        {"sound A\n synth .2 sine 100 bd=3", "Recipes:2: unknown option 'bd'"},
        {"music A\n chords C\n play Tone C4:12 | D4:4", "Recipes:3: a bar line falls inside bar 1"},
        {"music A\n chords Cmaj", "Recipes:2: 'Cmaj' is not a chord"},
        {"sound A\n play Horn C4", "Recipes:1: A: no instrument named Horn"},
        {"sound A\n synth .2 sine 100 > nonsense", "Recipes:1: A: sox refused the recipe"},
    };
    for (const auto& [recipes, message] : cases)
        EXPECT_THAT(Bake(recipes), testing::HasSubstr(message));
}

} // namespace
} // namespace zephyrant
