#include "platform/audio/AudioSource.h"
#include "support/Expansions.h"
#include "support/SceneTest.h"

#include <SDL.h>

namespace zephyrant {
namespace {

class AudioTest : public SceneTest {
protected:
    ~AudioTest() override { unsetenv("SDL_AUDIODRIVER"); }

    Audio& Sound = Service<Audio>();
};

TEST_F(AudioTest, ClipsKnowTheirLengthAndUnknownOnesAreRefused) {
    EXPECT_FLOAT_EQ(AudioClip("Sounds/seweragewater").Length(), 4);
    EXPECT_FLOAT_EQ(AudioClip("Music/Cave").Length(), 48);
    EXPECT_EQ(Sound.Play(AudioClip("Sounds/Nothing")), VoiceId::None);
    EXPECT_ANY_THROW(Load(R"(<Object name="A"><AudioSource Clip="Sounds/Nothing"/></Object>)"));
}

/// The bytes with the granule position of their last page, the frames played by its end, set to that number.
std::string WithLastGranule(std::string bytes, std::uint64_t frames) {
    const std::size_t page = bytes.rfind(std::string_view("OggS\0", 5));
    for (int i = 0; i < 8; ++i)
        bytes[page + 6 + i] = static_cast<char>(frames >> (8 * i));
    return bytes;
}

/// The bytes with the rate of their identification, on the first page, set to that number.
std::string WithRate(std::string bytes, std::uint32_t rate) {
    for (int i = 0; i < 4; ++i)
        bytes[40 + i] = static_cast<char>(rate >> (8 * i));
    return bytes;
}

// A short file of a long silence was decoded whole when it was first heard: 2.6 GB for 10,000 s at 1 kHz.
TEST_F(AudioTest, AClipThatCouldDecodeToMoreThanItsKindMayIsRefusedBeforeItIsDecoded) {
    struct Case {
        const char* Clip;
        std::string Bytes;
        const char* Says; ///< Nothing when it is taken.
    };
    const Case cases[] = {
        {"Sounds/Long", Silence(1000, 1000),
         "audio/Sounds/Long.ogg: it can play for up to 1001 s, longer than a sound may (120 s)"},
        // Decoders play every packet, whatever the pages say.
        {"Sounds/Lying", WithLastGranule(Silence(300, 1000), 1000), "it can play for up to 301 s"},
        {"Sounds/LongEnough", Silence(100, 1000), nullptr},
        {"Sounds/Fast", WithRate(Silence(1, 8000), 400000), "its rate of 400000 samples a second is above"},
        {"Music/Long", Silence(4000, 1000, 2),
         "audio/Music/Long.ogg: it can play for up to 4001 s, longer than music may (3600 s)"},
        {"Music/LongEnough", Silence(600, 1000, 2), nullptr},
        // The mixer would take it for what it is, and decode it.
        {"Sounds/Wave", std::string("RIFF") + std::string(100, 'w'),
         "audio/Sounds/Wave.ogg: it is not an Ogg Vorbis sound"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Clip);
        WriteData(AudioClip(test.Clip).File(), test.Bytes);
        if (test.Says)
            EXPECT_THAT([&] { AudioClip::Parse(test.Clip); },
                        testing::ThrowsMessage<std::invalid_argument>(testing::HasSubstr(test.Says)));
        else
            EXPECT_GT(AudioClip::Parse(test.Clip).Length(), 99);
    }
}

TEST_F(AudioTest, ASourcePlaysInRealTimeAndWaitsWhilePaused) {
    Load(R"(<Object name="A"><AudioSource Clip="Sounds/seweragewater"/></Object>)");
    auto& source = At<AudioSource>("A");
    GameClock().SetTimeScale(0);
    RunSeconds(3);
    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    RunSeconds(3);
    source.Resume();
    RunSeconds(0.9);
    EXPECT_TRUE(source.IsPlaying());
    RunSeconds(0.2);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, PlacedSoundsFadeWithDistanceFromTheListener) {
    Load(R"(<Object name="Ears" position="100,0"><AudioListener/></Object>)");
    Sound.SetListenerVolume(0.5f);
    const auto loudnessAt = [&](float x) {
        return Sound.Loudness(Sound.Play(AudioClip("Sounds/Coin"), {.Position = Vec2(x, 0)}));
    };
    EXPECT_EQ(loudnessAt(105), 0.5f);
    EXPECT_NEAR(loudnessAt(85), 0.15f, 0.1f);
    EXPECT_EQ(loudnessAt(0), 0);
}

TEST_F(AudioTest, WithNoDeviceTheGameRunsSilently) {
    setenv("SDL_AUDIODRIVER", "none such", 1);
    Sound.EnableDevice();
    RunFrames(3);
    EXPECT_FALSE(Sound.HasDevice());
    EXPECT_TRUE(Sound.IsPlaying(Sound.Play(AudioClip("Sounds/Coin"))));
}

/// SDL's disk driver writes what the speakers would get.
class AudioDeviceTest : public AudioTest {
protected:
    AudioDeviceTest() {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", (Folder.Path() / "heard.raw").c_str(), 1);
        Sound.EnableDevice();
    }

    /// The peaks of the left and right speaker over the next third of a second.
    std::array<int, 2> Listen() const {
        constexpr std::size_t Bytes = 40'000;
        const auto heard = [this] { return ReadFile(Folder.Path() / "heard.raw").value_or(""); };
        const std::size_t start = heard().size();
        for (int wait = 0; wait < 1000 && heard().size() < start + Bytes; ++wait)
            SDL_Delay(10);
        const std::string bytes = heard();
        std::array<int, 2> peaks{};
        for (std::size_t i = start; i + 1 < bytes.size(); i += 2)
            peaks[i / 2 % 2] = std::max(peaks[i / 2 % 2], std::abs(static_cast<signed char>(bytes[i + 1]) * 256));
        return peaks;
    }

    TemporaryFolder Folder;
};

TEST_F(AudioDeviceTest, OpensAfterTheFirstFrameAndPansSounds) {
    RunFrames();
    EXPECT_FALSE(Sound.HasDevice());
    RunFrames();
    ASSERT_TRUE(Sound.HasDevice());
    Sound.SetListenerPosition(Vec2(0));
    Sound.Play(AudioClip("Sounds/MetalGrinder"), {.Loop = true, .Position = Vec2(-8, 0)});
    RunFrames();
    const auto [left, right] = Listen();
    EXPECT_GT(left, 3000);
    EXPECT_LT(right, left * 2 / 3);
}

// The clip is measured once, and its file may be replaced before it is heard.
TEST_F(AudioDeviceTest, AClipWhoseFileNowCouldDecodeToMoreThanItMayIsNotDecoded) {
    RunFrames(2);
    ASSERT_TRUE(Sound.HasDevice());
    for (const char* clip : {"Sounds/Coin", "Music/Cave"}) {
        ASSERT_GT(AudioClip(clip).Length(), 0);
        WriteData(AudioClip(clip).File(), Silence(4000, 1000, 2));
        Sound.Play(AudioClip(clip));
        EXPECT_THAT(Messages(), testing::Contains(testing::HasSubstr(
                                    fmt::format("Cannot play {}: audio/{}.ogg: it can play for up to", clip, clip))));
    }
}

TEST_F(AudioDeviceTest, StreamsMusicAndFallsSilentInTheBackground) {
    Sound.Play(AudioClip("Music/Boss"), {.Loop = true});
    RunSeconds(1);
    EXPECT_GT(Listen()[0], 2000);
    App().SetPaused(true);
    Listen();
    EXPECT_EQ(Listen()[0], 0);
}

} // namespace
} // namespace zephyrant
