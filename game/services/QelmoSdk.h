#pragma once
#include <string>

namespace game {

/// The in-house SDK facade through which every advert goes; it forwards to the ad glue (`admobdemo`),
/// which drives the platform's advertising network. One per application.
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
    /// Declared for purchases; nothing uses it.
    enum class PaymentResult { None = 0, Success = 1, Fail = 2 };

    /// Created on first use.
    static QelmoSdk& Instance();

    /// The reward id of the last rewarded-video request; every later ad event carries it.
    int RewardCurID = 0;
    /// Milliseconds since 1970 (local clock) at the last interstitial or rewarded-video request.
    double BACK_HOME_AD_TIME = 0;
    bool BACK_HOME_AD_ENABLE = false;

    /// Nothing to set up; called once at boot.
    void Init() {}
    void ShowBanner();
    void CloseBanner();
    /// Asks for an interstitial (the tag is ignored).
    void ShowAd(const std::string& tag);
    /// Whether the network has a rewarded video ready.
    bool HasRewardAd() const;
    bool HasRewardAd(const std::string& /*tag*/) const { return HasRewardAd(); }
    /// Shows a rewarded video under the reward id, or starts loading one when none is ready.
    void ShowRewardAd(int rewardId);
    void ShowRewardAd(const std::string& /*tag*/, int rewardId) { ShowRewardAd(rewardId); }
    /// Every fifth paced screen visit (counted in "ClickTaskNum", kept across restarts) asks for an
    /// interstitial.
    void CheckSwitchAd();
    /// Opens the application's page of the store (logged: no store on this platform).
    void Rate();
    void enableBackHomeAd(bool enabled, const std::string& /*adPos*/) { BACK_HOME_AD_ENABLE = enabled; }
    static double GetCurrentTimeInMills();
};

}  // namespace game
