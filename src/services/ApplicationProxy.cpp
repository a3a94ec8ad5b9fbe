/*
 * Forwards button presses to the services that carry them out and keeps no state of its own. The
 * two advertisement operations first send an analytics event and then ask for the advertisement,
 * so the click is counted whether or not one appears. The others forward without reporting.
 */
#include "services/ApplicationProxy.h"

#include "core/model/SceneFlowService.h"
#include "core/view/GlobalGameService.h"
#include "kits/mvvm/SceneRoot.h"
#include "kits/widgets/ControlMapper.h"
#include "platform/device/Addresses.h"
#include "platform/online/Analytics.h"
#include "platform/online/GamesService.h"
#include "platform/scene/TypeBuilder.h"
#include "platform/scene/World.h"

namespace zephyrant {
namespace {

void ReportClick(const std::string& event) {
    const Handle<SceneRoot>& root = SceneFlowService::CurrentRootScene();
    // There may be no current root scene; the name of the active scene then takes its place, so
    // the event carries a scene either way.
    Analytics::Instance().CustomEvent(event, {{"Scene", root ? root->Name() : Service<World>().ActiveScene().Name}});
}

} // namespace

ZEPHYRANT_COMPONENT(ApplicationProxy);

void ApplicationProxy::ShowAds() {
    ReportClick("AdvertisementClick");
    GlobalGameService::ShowAdvertisement();
}

void ApplicationProxy::ShowGambleAds() {
    ReportClick("GambleAdvertisementClick");
    GlobalGameService::ShowGambleAdvertisement();
}

void ApplicationProxy::OpenLeaderBoard() {
    GamesService::Instance().ShowLeaderboard();
}

void ApplicationProxy::OpenAchivements() {
    GamesService::Instance().ShowAchievements();
}

void ApplicationProxy::OpenUrl(const std::string& url) {
    Service<Addresses>().Open(url);
}

void ApplicationProxy::OpenControls() {
    // With no mapper to be found, the press does nothing.
    if (ControlMapper* mapper = ControlMapper::Find())
        mapper->Open();
}

void ApplicationProxy::OpenTutorial() {
    GlobalGameService::OpenTutorial();
}

void ApplicationProxy::Quit() {
    Application::Current().RequestQuit();
}

void ApplicationProxy::OpenAdLink() {
    GlobalGameService::OpenAdLink();
}

} // namespace zephyrant
