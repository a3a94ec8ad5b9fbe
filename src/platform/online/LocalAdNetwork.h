#pragma once

#include "platform/base/Event.h"
#include "platform/online/AdNetwork.h"

namespace zephyrant {

/// Serves placeholder advertisements and sends nothing anywhere. It only keeps their state: a screen shows them, runs
/// the video with `Watch` and ends them with `Close`.
class LocalAdNetwork final : public AdNetwork {
public:
    static constexpr float VideoSeconds = 4;

    void Configure(const AdSettings& settings) override { settings_ = settings; }
    void Initialize(std::string_view key, AdKind kinds, bool consent) override;
    void SetBannerListener(BannerListener& listener) override { bannerListener_ = &listener; }
    void SetInterstitialListener(InterstitialListener& listener) override { interstitialListener_ = &listener; }
    void SetRewardedVideoListener(RewardedVideoListener& listener) override { videoListener_ = &listener; }

    bool IsLoaded(AdKind kind) const override { return (kinds_ | kind) == kinds_; }
    bool IsPrecache(AdKind) const override { return false; }
    bool CanShow(AdKind kind) const override { return IsLoaded(kind) && showing_ == AdKind::None; }
    void Cache(AdKind) override {}
    bool Show(AdKind kind, std::string_view placement = {}) override;
    void Hide(AdKind) override { SetBannerShown(false); }
    void ShowBannerView(int, int, std::string_view) override { SetBannerShown(IsLoaded(AdKind::BannerView)); }
    void HideBannerView() override { SetBannerShown(false); }
    AdReward RewardParameters() const override { return {"spin", 1}; }

    const AdSettings& Settings() const { return settings_; }
    bool IsInitialized() const { return kinds_ != AdKind::None; }
    bool HasConsent() const { return consent_; }
    bool IsBannerShown() const { return isBannerShown_; }
    /// The advertisement that fills the screen, if any.
    AdKind Showing() const { return showing_; }
    float VideoSecondsLeft() const { return videoSecondsLeft_; }

    /// Runs the video on; at its end it pays its reward and closes.
    void Watch(float seconds);
    void Close();

    /// Something was shown or hidden.
    Event<> Changed;

private:
    void SetBannerShown(bool shown);

    AdSettings settings_;
    AdKind kinds_ = AdKind::None;
    AdKind showing_ = AdKind::None;
    bool consent_ = false;
    bool isBannerShown_ = false;
    float videoSecondsLeft_ = 0;
    BannerListener* bannerListener_ = nullptr;
    InterstitialListener* interstitialListener_ = nullptr;
    RewardedVideoListener* videoListener_ = nullptr;
};

} // namespace zephyrant
