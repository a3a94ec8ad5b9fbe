#pragma once

#include "platform/online/AdNetwork.h"

#include <functional>

namespace zephyrant {

/// The game's only bridge to the advertising network. It shows what it is asked to; when is decided by the caller.
class AppodealAdapter final : public BannerListener, public InterstitialListener, public RewardedVideoListener {
public:
    static AppodealAdapter& Instance();

    /// Reads the player's consent, so a later change of it counts from the next start.
    void Init();

    void showInterstitial();
    /// `rewardForAdd` is called once if the video is watched to its end, `adviceRewardCallback` if it is closed early.
    /// Both replace those of any earlier request. Returns whether a video was shown.
    bool showRewardedVideo(std::function<void()> rewardForAdd, std::function<void()> adviceRewardCallback);
    void showBannerView();
    void hideBannerView();
    void showBanner();
    void hideBanner();

    void onBannerLoaded(bool isPrecache) override;
    void onBannerFailedToLoad() override;
    void onBannerShown() override;
    void onBannerClicked() override;

    void onInterstitialLoaded(bool isPrecache) override;
    void onInterstitialFailedToLoad() override;
    void onInterstitialShown() override;
    void onInterstitialClicked() override;
    void onInterstitialClosed() override;

    void onRewardedVideoLoaded(bool isPrecache) override;
    void onRewardedVideoFailedToLoad() override;
    void onRewardedVideoShown() override;
    void onRewardedVideoFinished(double amount, const std::string& name) override;
    void onRewardedVideoClosed(bool isFinished) override;

private:
    void PayReward();

    std::function<void()> rewardCallback_;
    std::function<void()> adviceRewardCallback_;
};

} // namespace zephyrant
