#pragma once
#include <string>

#include "engine/scene/Component.h"

namespace engine {
class AdNetwork;
class GameObject;
class UILabel;
}  // namespace engine

namespace game {

/// The glue between the SDK facade and the platform's advertising network (`engine::AdNetwork`): it
/// initialises the network, preloads, shows banners, interstitials and rewarded videos, and turns the
/// network's rewarded-video events into the game's ad events (`QelmoSdkListener`). While a video covers
/// the game it shows the placeholder "video" screen and the application counts as paused; when the video
/// ends the application resumes, which is when the listeners pay.
class admobdemo final : public engine::Component {
public:
    // ---- shared state ----
    static inline std::string Banner_ID = "local-banner";
    static inline std::string AD_ID = "local-interstitial";
    static inline std::string Video_ID = "local-rewarded";
    static inline std::string appid = "lanerunner";
    /// Master switch of banners and interstitials (rewarded videos show regardless).
    static inline bool showad = true;
    /// Allows one interstitial when the application is paused or resumed; the guard routine (`sSTAR`)
    /// sets it again 8 s after each one. Nothing arms it at start.
    static inline bool canshowad = false;
    /// A delayed reload of the rewarded video after it closes: armed by `closeViedo` (which nothing sets),
    /// it loads again 1.5 s of game time after the close.
    static inline bool closeViedo = false, startc = false;
    static inline float startTime = 0;
    static inline bool SureLoadADvid = false, prLoadVIS = false, IsNoNet = true;

    /// The first glue created; none before.
    static admobdemo* Instance() { return instance_; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    /// Restarts the interstitial guard: `canshowad` off now, on again in 8 s.
    void sSTAR();

    static void showbanner();
    static void removebanner();
    static void showInterstitial();
    static bool HasRewardVideo();
    static void showRewardVideo();
    /// The network's rewarded-video events: "onRewarded" raises RewardAdShowFinished, "onAdClosed"
    /// RewardAdClosed.
    static void onRewardedVideoEvent(const std::string& eventName, const std::string& msg);

private:
    static void StartAD();
    static void LoadAD();
    static void loadads();
    static void loasvis();
    void ShowPlaceholder(bool show);
    /// The delayed reload, once per frame.
    static void delayreward();
    static void Jisuan() { loasvis(); }
    void InterstitialOnPauseOrResume();
    static engine::Routine intime();

    bool covering_ = false;
    float timeScaleBefore_ = 1;
    const engine::AdNetwork* network_ = nullptr;
    engine::GameObject* placeholder_ = nullptr;
    engine::UILabel* secondsLabel_ = nullptr;
    static inline admobdemo* instance_ = nullptr;
};

}  // namespace game
