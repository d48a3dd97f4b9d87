#pragma once
#include <string>

namespace game {

/// The in-house SDK facade through which every advert goes. One per application.
class QelmoSdk {
public:
    /// The advertising events.
    enum class AdEventType {
        FullAdLoadCompleted = 1,
        FullAdLoadFailed = 2,
        RewardAdLoadFailed = 3,
        RewardAdLoadCompleted = 4,
        RewardAdShowStart = 5,
        RewardAdShowFinished = 6,
        RewardAdShowFailed = 7,
        RewardAdClosed = 8,
        FullAdClosed = 9,
        FullAdShown = 10,
        FullAdClicked = 11,
        BannerAdClicked = 12,
        CrossAdClicked = 13,
        AdLoadCompleted = 14,
        AdLoadFailed = 15,
        AdShown = 16,
        AdClosed = 17
    };

    /// Created on first use.
    static QelmoSdk& Instance();

    /// The reward id of the last rewarded-video request; every later ad event carries it.
    int RewardCurID = 0;

    /// Nothing to set up on this platform; called once at boot.
    void Init() {}
    /// Shows the banner advert (no advert network on this platform: nothing is shown).
    void ShowBanner() {}
    void CloseBanner() {}
    /// Records the reward id the video's events will carry.
    void ShowRewardAd(int rewardId) { RewardCurID = rewardId; }
    /// Whether a rewarded video is ready: never with no advert network, unless a test says so.
    bool HasRewardAd() const { return rewardAdReady; }
    bool rewardAdReady = false;
    /// Asks for an interstitial under a tag; nothing is shown on this platform.
    void ShowAd(const std::string& /*tag*/) {}
};

}  // namespace game
