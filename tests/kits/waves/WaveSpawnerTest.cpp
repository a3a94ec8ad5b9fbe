/*
 * Plays two short waves and checks who appears where, the countdown that listeners hear and the
 * result. A listener on the spawner's own object records the calls.
 */
#include "kits/waves/WaveSpawner.h"

#include "support/SceneTest.h"

namespace zephyrant {
namespace {

struct Scoreboard : WaveListener {
    std::vector<int> Seconds;
    // Empty until GameOver() is called, so comparing with false also proves that the call came.
    std::optional<bool> HasWon;

    void WaveTimeRemainingChanged(int seconds) override { Seconds.push_back(seconds); }
    void GameOver(bool hasWon) override { HasWon = hasWon; }
};

using WaveSpawnerTest = SceneTest;

TEST_F(WaveSpawnerTest, AClearedWaveEndsEarlyAndTheLastOneRunsOutOfTime) {
    WriteData("templates/Imp.xml", "<Object tag='Enemy'/>");
    Load(
        R"(<Object name="Arena"><WaveSpawner Waves="Imp*2; Imp, Imp*2" WaveSeconds="3" Interval="0.2" SpawnPoints="A; B"/>
              <Object name="A" position="-4,0"/><Object name="B" position="4,0"/></Object>)");
    const auto& board = At("Arena").AddComponent<Scoreboard>();
    const auto enemies = [] { return Service<World>().FindAllWithTag("Enemy"); };
    At<WaveSpawner>("Arena").Begin();
    // A second Begin() must change nothing; two runs at once would bring four enemies.
    At<WaveSpawner>("Arena").Begin();
    RunSeconds(0.5);
    ASSERT_EQ(enemies().size(), 2u);
    EXPECT_EQ(enemies()[0]->Position(), -enemies()[1]->Position());

    for (SceneObject* enemy : enemies())
        Service<Spawner>().Despawn(*enemy);
    RunSeconds(4);
    EXPECT_EQ(enemies().size(), 3u);
    // The cleared wave breaks off after 2, and the next counts from 3 down to 0.
    EXPECT_THAT(board.Seconds, testing::ElementsAre(3, 2, 3, 2, 1, 0));
    EXPECT_EQ(board.HasWon, false);
}

} // namespace
} // namespace zephyrant
