/*
 * Plays the game for long stretches to catch slow growth and lost saves. The first test takes
 * counts of live handlers, objects and heap bytes after a warm-up and compares them with counts
 * after 300 more scene changes. The second forks the running game, kills the child at a random
 * moment of its saving, then starts again from what is on disk and reads the hero's gold.
 */
#include "core/model/SettingsService.h"
#include "core/view/GlobalGameService.h"
#include "creatures/model/MyCharacterViewModel.h"
#include "play/PlayTest.h"

#include <malloc.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace zephyrant {
namespace {

using Endurance = PlayTest;

TEST_F(Endurance, MemoryAndSubscriptionsStayFlatOverThreeHundredSceneChangesSlow) {
    struct Footprint {
        std::size_t Handlers, Objects, HeapBytes;
    };
    const auto levels = ListFiles(DataPath("levels"), ".tmx");
    const auto tour = [&](std::size_t changes) {
        for (std::size_t i = 0; i < changes; ++i)
            Play(fmt::format("travel {0}\nuntil {0}\nhold Fire\nwait 0.6\nrelease Fire", levels[i % levels.size()]));
        Play("travel Village\nuntil Village\nwait 30");
        return Footprint{EventBase::LiveHandlerCount(), HandleTarget::LiveCount(), mallinfo2().uordblks};
    };
    Launch("Village");
    GlobalGameService::Instance().AdvertisementDisabled = true;

    // Two laps visit each level twice, so whatever a first visit leaves in memory is already in
    // the first count. Both tours end with the same long stay in the village, which makes the
    // counts comparable.
    const Footprint warm = tour(2 * levels.size());
    const Footprint after = tour(300);

    EXPECT_EQ(after.Handlers, warm.Handlers);
    EXPECT_EQ(after.Objects, warm.Objects);
    EXPECT_LT(after.HeapBytes, warm.HeapBytes + 256 * 1024);
}

TEST_F(Endurance, AGameKilledAroundItsSavesContinuesFromTheLastOrTheOneBeforeSlow) {
    // The gold of the save that the doomed process began last.
    auto& begun =
        *static_cast<int*>(mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    Random random(7);
    Launch("Village");
    SettingsService::SaveGame();
    for (int round = 0; round < 200; ++round) {
        begun = Hero().Gold();
        const pid_t child = fork();
        while (child == 0) {
            Hero().AddGold(1);
            begun = Hero().Gold();
            SettingsService::SaveGame();
        }
        // The parent's own hero keeps its gold, so this loop ends once the child has announced its
        // first save. The atomic load makes the shared value be read anew on each turn.
        while (__atomic_load_n(&begun, __ATOMIC_RELAXED) == Hero().Gold())
            usleep(100);
        usleep(static_cast<useconds_t>(random.Range(0, 12000)));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        Stop();
        Relaunch("MainMenuScene");
        Play("click ContinueButton\nuntil Village");
        // The child announces a save before it begins it. Killed after announcing 13, it leaves 13
        // if that save was completed and 12 if it was not.
        ASSERT_THAT(Hero().Gold(), testing::AnyOf(begun, begun - 1)) << "round " << round;
    }
    munmap(&begun, sizeof(int));
}

} // namespace
} // namespace zephyrant
