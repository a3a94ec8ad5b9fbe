/*
 * Clicks three buttons bound to one ApplicationProxy on their parent object and records each
 * address that the Addresses service reports as opened.
 */
#include "services/ApplicationProxy.h"
#include "platform/device/Addresses.h"
#include "support/Clicking.h"
#include "support/SceneTest.h"

namespace zephyrant {
namespace {

using ApplicationProxyTest = SceneTest;

TEST_F(ApplicationProxyTest, ALinkOpensWithTheSystemAndTheOtherButtonsOpenNothingWithoutTheirWindows) {
    Load(R"xml(<Object name="UI"><Canvas/><ApplicationProxy/><GridLayout Cell="200,60"/>
              <Object name="News" template="Ui/Button" Button.OnClick="..:OpenUrl(https://example.org/news?a=1)"/>
              <Object name="Sponsor" template="Ui/Button" Button.OnClick="..:OpenAdLink"/>
              <Object name="Controls" template="Ui/Button" Button.OnClick="..:OpenControls"/>
            </Object>)xml");
    // Declared before the subscription, whose callback refers to it, so that it is destroyed after
    // it.
    std::vector<std::string> opened;
    const Subscription watching =
        Service<Addresses>().Opened.Subscribe([&](const std::string& address) { opened.push_back(address); });
    for (const char* button : {"UI/News", "UI/Sponsor", "UI/Controls"})
        Click(button);
    // Matches the whole list: an address from either of the other two buttons would fail it as
    // well.
    EXPECT_THAT(opened, testing::ElementsAre("https://example.org/news?a=1"));
}

} // namespace
} // namespace zephyrant
