/*
 * Sets up the advertising network, passes requests to show and hide on to it, and receives its
 * events. For a rewarded video the caller's two callbacks are held here until the network reports
 * that the video has finished or closed; the other events are only logged. Init has to run first,
 * since it configures the network and registers this instance as the listener, without which no
 * reward would be paid.
 */
#include "services/advertising/AppodealAdapter.h"

#include "BuildSettings.h"
#include "platform/base/Application.h"
#include "services/advertising/Consent.h"

namespace zephyrant {
namespace {

constexpr int BannerViewY = 16;

std::string_view BoolText(bool value) {
    return value ? "True" : "False";
}

} // namespace

AppodealAdapter& AppodealAdapter::Instance() {
    return Service<AppodealAdapter>();
}

void AppodealAdapter::Init() {
    const bool isEditor = Application::Current().IsEditor();
    AdNetwork& network = AdNetwork::Instance();
    network.Configure({
        .LogLevel = isEditor ? AdLogLevel::Verbose : AdLogLevel::None,
        .Testing = isEditor,
        .CheckLocationPermission = false,
        .CheckWriteExternalStoragePermission = false,
        .MuteVideosIfCallsMuted = true,
        .AutoCached = AdKind::Interstitial | AdKind::Banner | AdKind::RewardedVideo,
    });
    // The question of consent should be settled by now: while no answer is stored, HasConsent can
    // be true for a player who has not been asked yet.
    network.Initialize(BuildSettings::AdvertisingKey, AdKind::Interstitial | AdKind::BannerView | AdKind::RewardedVideo,
                       HasConsent());
    network.SetBannerListener(*this);
    network.SetInterstitialListener(*this);
    network.SetRewardedVideoListener(*this);
}

void AppodealAdapter::ShowInterstitial() {
    AdNetwork& network = AdNetwork::Instance();
    // An interstitial that is merely a precache is not shown; a proper one is requested instead.
    // Such a call shows nothing, so the caller has to ask again later.
    if (network.IsLoaded(AdKind::Interstitial) && !network.IsPrecache(AdKind::Interstitial))
        network.Show(AdKind::Interstitial);
    else
        network.Cache(AdKind::Interstitial);
}

bool AppodealAdapter::ShowRewardedVideo(std::function<void()> rewardForAdd,
                                        std::function<void()> adviceRewardCallback) {
    AdNetwork& network = AdNetwork::Instance();
    // Read for the log alone; what the player gets is decided by rewardForAdd.
    const AdReward reward = network.RewardParameters();
    Log::Info("Reward currency: {}, amount: {}", reward.Currency, reward.Amount);
    // Both callbacks are in place before Show, however early the network reports back. They stay
    // stored when the result is false, until the next request replaces them.
    rewardCallback_ = std::move(rewardForAdd);
    adviceRewardCallback_ = std::move(adviceRewardCallback);
    return network.CanShow(AdKind::RewardedVideo) && network.Show(AdKind::RewardedVideo);
}

void AppodealAdapter::ShowBannerView() {
    AdNetwork::Instance().ShowBannerView(BannerViewY, AdNetwork::BannerCenter, "banner_view");
}

void AppodealAdapter::HideBannerView() {
    AdNetwork::Instance().HideBannerView();
}

void AppodealAdapter::ShowBanner() {
    AdNetwork::Instance().Show(AdKind::BottomBanner, "banner_button_click");
}

void AppodealAdapter::HideBanner() {
    AdNetwork::Instance().Hide(AdKind::Banner);
}

void AppodealAdapter::PayReward() {
    // The member is emptied before the call. The finish and the close of one video both lead here,
    // and only the first of them finds a callback, so the reward is paid once. A reward that
    // requests another video also keeps the callback it has just stored.
    if (const auto reward = std::exchange(rewardCallback_, nullptr))
        reward();
}

void AppodealAdapter::OnRewardedVideoFinished(double amount, const std::string& name) {
    Log::Info("Rewarded Video Reward: {} {}", amount, name);
    PayReward();
}

void AppodealAdapter::OnRewardedVideoClosed(bool isFinished) {
    // A finished video pays on closing too, whichever of the two events comes first. After an
    // early close the advice runs through a copy, because it may request another video and so
    // replace the member while it is still running.
    if (isFinished)
        PayReward();
    else if (const auto advice = adviceRewardCallback_)
        advice();
    Log::Info("Rewarded Video closed, finished:{}", BoolText(isFinished));
}

void AppodealAdapter::OnRewardedVideoLoaded(bool) {
    Log::Info("Rewarded Video loaded");
}

void AppodealAdapter::OnRewardedVideoFailedToLoad() {
    Log::Info("Rewarded Video failed to load");
}

void AppodealAdapter::OnRewardedVideoShown() {
    Log::Info("Rewarded Video opened");
}

// The interstitial events need not be remembered, since ShowInterstitial asks the network for its
// state on each call.
void AppodealAdapter::OnInterstitialLoaded(bool) {
    Log::Info("Interstitial loaded");
}

void AppodealAdapter::OnInterstitialFailedToLoad() {
    Log::Info("Interstitial failed to load");
}

void AppodealAdapter::OnInterstitialShown() {
    Log::Info("Interstitial opened");
}

void AppodealAdapter::OnInterstitialClicked() {
    Log::Info("Interstitial clicked");
}

void AppodealAdapter::OnInterstitialClosed() {
    Log::Info("Interstitial closed");
}

void AppodealAdapter::OnBannerLoaded(bool isPrecache) {
    Log::Info("Banner loaded, isPrecache:{}", BoolText(isPrecache));
}

void AppodealAdapter::OnBannerFailedToLoad() {
    Log::Info("Banner failed");
}

void AppodealAdapter::OnBannerShown() {
    Log::Info("Banner opened");
}

void AppodealAdapter::OnBannerClicked() {
    Log::Info("banner clicked");
}

} // namespace zephyrant
