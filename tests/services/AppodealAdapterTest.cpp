/*
 * Drives the advertising adapter against the local ad network, which plays a video for as many
 * seconds as the test watches. Init comes first: it passes the stored consent on, and a video
 * request before it is refused. The two counters show which of the callbacks given with a request
 * has run.
 */
#include "services/advertising/AppodealAdapter.h"

#include "platform/device/Preferences.h"
#include "platform/online/LocalAdNetwork.h"
#include "support/ApplicationTest.h"

namespace zephyrant {
namespace {

class AppodealAdapterTest : public ApplicationTest {
protected:
    bool RequestVideo() {
        return Adapter.ShowRewardedVideo([this] { ++Rewards; }, [this] { ++Advices; });
    }

    AppodealAdapter& Adapter = AppodealAdapter::Instance();
    LocalAdNetwork& Network = Service<LocalAdNetwork>();
    int Rewards = 0;
    int Advices = 0;
};

TEST_F(AppodealAdapterTest, OnlyAStoredOneOrNoAnswerIsConsent) {
    Adapter.Init();
    EXPECT_TRUE(Network.HasConsent());
    // Init reads the stored answer anew each time: 0 and 2 withdraw the consent that 1 gives.
    for (const int answer : {0, 1, 2}) {
        Service<Preferences>().SetInt("result_gdpr", answer);
        Adapter.Init();
        EXPECT_EQ(Network.HasConsent(), answer == 1);
    }
}

TEST_F(AppodealAdapterTest, AWatchedVideoPaysOnceAndAClosedOneAdvises) {
    EXPECT_FALSE(RequestVideo()) << "not initialised";
    Adapter.Init();
    ASSERT_TRUE(RequestVideo());
    Network.Watch(LocalAdNetwork::VideoSeconds);
    // Watching to the end closes the video by itself, so no Close is needed here.
    EXPECT_EQ(std::pair(Rewards, Advices), std::pair(1, 0));
    EXPECT_THAT(Messages(), testing::Contains("Rewarded Video closed, finished:True"));

    ASSERT_TRUE(RequestVideo());
    Network.Watch(1);
    Network.Close();
    EXPECT_EQ(std::pair(Rewards, Advices), std::pair(1, 1));

    // The unpaid reward stays, and a close that reports the end is enough to pay it.
    Adapter.OnRewardedVideoClosed(true);
    EXPECT_EQ(Rewards, 2);
}

} // namespace
} // namespace zephyrant
