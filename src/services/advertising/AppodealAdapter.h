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

    void ShowInterstitial();
    /// `rewardForAdd` is called once if the video is watched to its end, `adviceRewardCallback` if it is closed early.
    /// Both replace those of any earlier request. Returns whether a video was shown.
    bool ShowRewardedVideo(std::function<void()> rewardForAdd, std::function<void()> adviceRewardCallback);
    void ShowBannerView();
    void HideBannerView();
    void ShowBanner();
    void HideBanner();

    void OnBannerLoaded(bool isPrecache) override;
    void OnBannerFailedToLoad() override;
    void OnBannerShown() override;
    void OnBannerClicked() override;

    void OnInterstitialLoaded(bool isPrecache) override;
    void OnInterstitialFailedToLoad() override;
    void OnInterstitialShown() override;
    void OnInterstitialClicked() override;
    void OnInterstitialClosed() override;

    void OnRewardedVideoLoaded(bool isPrecache) override;
    void OnRewardedVideoFailedToLoad() override;
    void OnRewardedVideoShown() override;
    void OnRewardedVideoFinished(double amount, const std::string& name) override;
    void OnRewardedVideoClosed(bool isFinished) override;

private:
    void PayReward();

    std::function<void()> rewardCallback_;
    std::function<void()> adviceRewardCallback_;
};

} // namespace zephyrant
