/*
 * Plays the part of an advertising network by keeping state and calling the listeners. Show starts
 * a full-screen advertisement, Watch counts a rewarded video down, and Close ends either kind.
 * State is changed before Changed is raised and the listeners are called, so they see the new
 * situation.
 */
#include "platform/online/LocalAdNetwork.h"

#include "platform/online/Client.h"

namespace zephyrant {

AdNetwork& AdNetwork::Instance() {
    return ProvidedOr<AdNetwork, LocalAdNetwork>();
}

void LocalAdNetwork::Initialize(std::string_view, AdKind kinds, bool consent) {
    kinds_ = kinds;
    consent_ = consent;
}

bool LocalAdNetwork::Show(AdKind kind, std::string_view) {
    // Every other kind counts as a banner and shares one flag.
    if (kind != AdKind::Interstitial && kind != AdKind::RewardedVideo) {
        SetBannerShown(IsInitialized());
        return isBannerShown_;
    }
    if (!CanShow(kind))
        return false;

    showing_ = kind;
    videoSecondsLeft_ = VideoSeconds;
    Changed.Raise();
    if (kind == AdKind::RewardedVideo && videoListener_)
        videoListener_->OnRewardedVideoShown();
    if (kind == AdKind::Interstitial && interstitialListener_)
        interstitialListener_->OnInterstitialShown();
    return true;
}

void LocalAdNetwork::Watch(float seconds) {
    if (showing_ != AdKind::RewardedVideo)
        return;
    videoSecondsLeft_ -= seconds;
    if (videoSecondsLeft_ > 0)
        return;
    // The reward is paid before the closing is reported.
    if (const AdReward reward = RewardParameters(); videoListener_)
        videoListener_->OnRewardedVideoFinished(reward.Amount, reward.Currency);
    Close();
}

void LocalAdNetwork::Close() {
    // With nothing showing, this still raises Changed but calls no listener.
    const AdKind closed = std::exchange(showing_, AdKind::None);
    Changed.Raise();
    // A video of 4 seconds closed after 1.5 has 2.5 left and counts as unfinished.
    if (closed == AdKind::RewardedVideo && videoListener_)
        videoListener_->OnRewardedVideoClosed(videoSecondsLeft_ <= 0);
    if (closed == AdKind::Interstitial && interstitialListener_)
        interstitialListener_->OnInterstitialClosed();
}

void LocalAdNetwork::SetBannerShown(bool shown) {
    if (std::exchange(isBannerShown_, shown) == shown)
        return;
    Changed.Raise();
    if (shown && bannerListener_)
        bannerListener_->OnBannerShown();
}

} // namespace zephyrant
