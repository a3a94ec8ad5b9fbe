/*
 * Checks music and effect playback through the static SoundManager, in a scene and across scene
 * loads, pauses and restarts. The Audio service announces clips as they start, and the fixture
 * collects their keys in Played, so a test can compare the whole order of playback. The place in
 * the playlist is kept in Preferences, outside the scene.
 */
#include "engine/audio/SoundManager.h"

#include "platform/device/Preferences.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "support/SceneTest.h"

namespace zephyrant {
namespace {

using testing::ElementsAre;

class SoundManagerTest : public SceneTest {
protected:
    void LoadManager(std::string_view fields) {
        Load(fmt::format(R"(<Object><SoundManager Musics="Sounds/Coin; Sounds/Button" {}/></Object>)", fields));
    }

    static int StoredIndex() { return Service<Preferences>().GetInt(SoundManager::CurrentMusicPref); }

    // Declared before Listening, whose handler writes to it: members are destroyed in reverse
    // order, so the list outlives the subscription.
    std::vector<std::string> Played;
    Subscription Listening =
        Service<Audio>().Played.Subscribe([this](const AudioClip& clip) { Played.push_back(clip.Key()); });
};

TEST_F(SoundManagerTest, LoopModeRepeatsTheStoredTrackUntilASceneLoad) {
    // 7 lies beyond the two tracks. It falls back to the first track, not to 7 % 2 = 1, and the
    // stored value is left alone.
    Service<Preferences>().SetInt(SoundManager::CurrentMusicPref, 7);
    LoadManager(R"(IsPlayingOnAwake="true")");
    RunSeconds(10);
    EXPECT_EQ(SoundManager::CurrentMusic().Key(), "Sounds/Coin");
    EXPECT_EQ(StoredIndex(), 7);
    App().SetPaused(true);
    EXPECT_FALSE(SoundManager::CurrentMusic());
    App().SetPaused(false);
    EXPECT_TRUE(SoundManager::IsPlayingMusic());

    Service<World>().LoadSceneNow("Test");
    EXPECT_FALSE(SoundManager::IsPlayingMusic());
    // The playlist survives the scene load that stopped the music. Resuming from the pause added
    // no new entry to Played.
    SoundManager::PlayMusic(1);
    EXPECT_THAT(Played, ElementsAre("Sounds/Coin", "Sounds/Button"));
}

TEST_F(SoundManagerTest, AutoPlayStepsThroughThePlaylistOnceHoweverOftenItIsStarted) {
    LoadManager(R"(IsLoop="false")");
    SoundManager::PlayMusic();
    SoundManager::PlayMusic(1);
    // Long enough for Button and then Coin to end, plus a few frames for Button to start again. A
    // first run still going would add more clips.
    RunSeconds(AudioClip("Sounds/Button").Length() + AudioClip("Sounds/Coin").Length() + 0.06);
    EXPECT_THAT(Played, ElementsAre("Sounds/Coin", "Sounds/Button", "Sounds/Coin", "Sounds/Button"));
    SoundManager::SetHasMusic(false);
    EXPECT_FALSE(SoundManager::IsPlayingMusic());
    RunSeconds(5);
    EXPECT_EQ(StoredIndex(), 2);
}

TEST_F(SoundManagerTest, ASettingsScreenHoldsForOneRun) {
    LoadManager("");
    // The literal needs its own delimiter, as the text itself contains a bracket followed by a
    // quote.
    Load(R"xml(<Object name="Music"><Toggle/><Slider/></Object><Object name="Effects"><Toggle/><Slider/></Object>
            <Object name="Play"><Helper/><Button OnClick="PlaySound(Sounds/Bite)"/><PlaySoundOnClick Clip="Sounds/Portal"/></Object>
            <Object name="Pause"><Slider/><SoundManagerUI MusicSlider="." EffectSlider="/Effects"/></Object>)xml",
         "Ui");
    SoundManager::AddListeners(At<Toggle>("Music"), At<Slider>("Music"), At<Toggle>("Effects"), At<Slider>("Effects"));
    EXPECT_TRUE(At<Toggle>("Music").IsOn());
    EXPECT_TRUE(Played.empty());
    At<Slider>("Music").SetValue(0.2f);
    RunFrames();
    EXPECT_EQ(At<AudioSource>("Music Audio Source").Volume, 0.2f);
    EXPECT_EQ(At<Slider>("Pause").Value(), 0.2f);

    At<Button>("Play").Activate();
    At<Toggle>("Effects").SetOn(false);
    EXPECT_TRUE(SoundManager::IsPlayingEffect());
    // With effects off the button's own PlaySound call is silent, but PlaySoundOnClick still plays
    // Portal.
    At<Button>("Play").Activate();
    EXPECT_THAT(Played, ElementsAre("Sounds/Bite", "Sounds/Portal", "Sounds/Portal"));

    Restart();
    EXPECT_EQ(SoundManager::MusicVolume(), 0.5f);
    EXPECT_TRUE(SoundManager::HasEffect());
    EXPECT_FALSE(SoundManager::HasMusic()) << "there is no playlist";
}

TEST_F(SoundManagerTest, EachScenePlaysItsMusicAndGetsItBackAfterABoss) {
    Load(R"(<Object name="Level"><BackgroundMusic Clip="Music/Cave"/></Object>
            <Object name="Next" active="false"><BackgroundMusic Clip="Music/Cave"/></Object>
            <Object name="Boss" active="false"><BackgroundMusic Clip="Music/Boss" Temporary="true"/></Object>)");
    // Next asks for the clip already playing, so nothing restarts. Boss goes on, off and on again,
    // and Cave returns in between.
    for (const char* name : {"Next", "Boss", "Boss", "Boss"})
        At(name).SetActive(!At(name).IsActive());
    EXPECT_THAT(Played, ElementsAre("Music/Cave", "Music/Boss", "Music/Cave", "Music/Boss"));
    Service<World>().LoadSceneNow("Test");
    RunFrames(2);
    EXPECT_EQ(SoundManager::CurrentMusic().Key(), "Music/Cave");
    EXPECT_EQ(SoundManager::MusicCount(), 2);
}

} // namespace
} // namespace zephyrant
