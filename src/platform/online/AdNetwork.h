/*
 * Declares what a game needs from an advertising network: the kinds of advertisement, the
 * settings, the listeners that are told what happens, and the client itself. A game calls
 * Configure, then Initialize with the kinds it wants, and after that asks for advertisements by
 * kind. Results come back through the listeners, which the client takes by reference and does not
 * own.
 */
#pragma once

#include <string>

namespace zephyrant {

/// Kinds of advertisement, as the flags that the network defines.
enum class AdKind {
    None = 0,
    // Two bits, unlike the other kinds. A test for it must find both, as (kinds | kind) == kinds
    // does.
    Interstitial = 3,
    Banner = 4,
    BottomBanner = 8,
    TopBanner = 16,
    BannerView = 64,
    RewardedVideo = 128,
};

// Combined kinds need not be enumerators: Interstitial | RewardedVideo is 3 + 128 = 131.
constexpr AdKind operator|(AdKind a, AdKind b) {
    return static_cast<AdKind>(static_cast<int>(a) | static_cast<int>(b));
}

enum class AdLogLevel { None, Debug, Verbose };

/// What the client must be told before it is initialised.
struct AdSettings {
    AdLogLevel LogLevel = AdLogLevel::None;
    bool Testing = false;
    bool CheckLocationPermission = true;
    bool CheckWriteExternalStoragePermission = true;
    bool MuteVideosIfCallsMuted = false;
    AdKind AutoCached = AdKind::None;
};

// What a rewarded video pays. OnRewardedVideoFinished passes the same two values in the opposite
// order, amount first.
struct AdReward {
    std::string Currency;
    double Amount = 0;
};

class BannerListener {
public:
    virtual void OnBannerLoaded(bool isPrecache) = 0;
    virtual void OnBannerFailedToLoad() = 0;
    virtual void OnBannerShown() = 0;
    virtual void OnBannerClicked() = 0;

protected:
    // Protected and not virtual, so nobody can delete a listener through this interface.
    ~BannerListener() = default;
};

class InterstitialListener {
public:
    virtual void OnInterstitialLoaded(bool isPrecache) = 0;
    virtual void OnInterstitialFailedToLoad() = 0;
    virtual void OnInterstitialShown() = 0;
    virtual void OnInterstitialClicked() = 0;
    virtual void OnInterstitialClosed() = 0;

protected:
    ~InterstitialListener() = default;
};

class RewardedVideoListener {
public:
    virtual void OnRewardedVideoLoaded(bool isPrecache) = 0;
    virtual void OnRewardedVideoFailedToLoad() = 0;
    virtual void OnRewardedVideoShown() = 0;
    virtual void OnRewardedVideoFinished(double amount, const std::string& name) = 0;
    // Also called when the player leaves early; isFinished tells the two apart.
    virtual void OnRewardedVideoClosed(bool isFinished) = 0;

protected:
    ~RewardedVideoListener() = default;
};

/// The client of the advertising network. Its listeners must last for as long as frames run.
class AdNetwork {
public:
    /// The horizontal position that centres the banner view.
    static constexpr int BannerCenter = -2;

    // The client that the application provides, or LocalAdNetwork if there is none.
    static AdNetwork& Instance();
    virtual ~AdNetwork() = default;

    virtual void Configure(const AdSettings& settings) = 0;
    virtual void Initialize(std::string_view key, AdKind kinds, bool consent) = 0;
    virtual void SetBannerListener(BannerListener& listener) = 0;
    virtual void SetInterstitialListener(InterstitialListener& listener) = 0;
    virtual void SetRewardedVideoListener(RewardedVideoListener& listener) = 0;

    virtual bool IsLoaded(AdKind kind) const = 0;
    virtual bool IsPrecache(AdKind kind) const = 0;
    virtual bool CanShow(AdKind kind) const = 0;
    virtual void Cache(AdKind kind) = 0;
    // False if nothing was shown. Default arguments follow the static type of the call, so an
    // override should repeat the same one.
    virtual bool Show(AdKind kind, std::string_view placement = {}) = 0;
    virtual void Hide(AdKind kind) = 0;
    // The vertical position comes first; BannerCenter belongs in the second argument.
    virtual void ShowBannerView(int y, int x, std::string_view placement) = 0;
    virtual void HideBannerView() = 0;
    virtual AdReward RewardParameters() const = 0;
};

} // namespace zephyrant
