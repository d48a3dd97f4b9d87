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
    static inline bool canshowad = false;
    static inline bool SureLoadADvid = false, prLoadVIS = false, IsNoNet = true;

    /// The first glue created; none before.
    static admobdemo* Instance() { return instance_; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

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

    bool covering_ = false;
    float timeScaleBefore_ = 1;
    const engine::AdNetwork* network_ = nullptr;
    engine::GameObject* placeholder_ = nullptr;
    engine::UILabel* secondsLabel_ = nullptr;
    static inline admobdemo* instance_ = nullptr;
};

}  // namespace game
