#pragma once
#include <functional>
#include <memory>
#include <string>

namespace engine {

/// The advertising network the game's ad glue drives. Two forms: `NullAdNetwork` (the default: no
/// advert is ever ready) and `LocalAdNetwork`, a stand-in that plays a short placeholder "video" and then
/// reports it finished or closed. Nothing here contacts a network.
class AdNetwork {
public:
    /// Receives (event name, message); the names the glue relies on are "onRewarded" and "onAdClosed".
    using Handler = std::function<void(const std::string& eventName, const std::string& msg)>;

    virtual ~AdNetwork() = default;

    /// The network in use (a `NullAdNetwork` until one is installed).
    static AdNetwork& Current();
    /// Replaces the network in use; none puts the null form back.
    static void Install(std::unique_ptr<AdNetwork> network);

    virtual void Initialize(const std::string& bannerId, const std::string& interstitialId) = 0;
    virtual void ShowBanner() = 0;
    virtual void RemoveBanner() = 0;
    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual void ShowInterstitial() = 0;
    virtual void LoadRewardedVideo(const std::string& unitId) = 0;
    virtual bool IsRewardedVideoReady() const = 0;
    virtual void ShowRewardedVideo() = 0;
    /// Steps a video on display by real seconds (the game's time may stand still meanwhile).
    virtual void Update(float realSeconds) = 0;
    /// A video covers the game.
    virtual bool IsShowing() const = 0;
    /// Real seconds left of the video on display (0 when none shows).
    virtual float SecondsLeft() const = 0;

    void SetRewardedVideoHandler(Handler handler) { rewardedVideoHandler_ = std::move(handler); }
    void SetInterstitialHandler(Handler handler) { interstitialHandler_ = std::move(handler); }

protected:
    void RaiseRewarded(const std::string& name, const std::string& msg) {
        if (rewardedVideoHandler_) rewardedVideoHandler_(name, msg);
    }

private:
    Handler rewardedVideoHandler_;
    Handler interstitialHandler_;
};

/// No advertising: nothing is ever ready, nothing is shown.
class NullAdNetwork final : public AdNetwork {
public:
    void Initialize(const std::string&, const std::string&) override {}
    void ShowBanner() override {}
    void RemoveBanner() override {}
    void LoadInterstitial() override {}
    bool IsInterstitialReady() const override { return false; }
    void ShowInterstitial() override {}
    void LoadRewardedVideo(const std::string&) override {}
    bool IsRewardedVideoReady() const override { return false; }
    void ShowRewardedVideo() override {}
    void Update(float) override {}
    bool IsShowing() const override { return false; }
    float SecondsLeft() const override { return 0; }
};

/// The local stand-in: a rewarded video is ready from the start and again as soon as one has ended;
/// shown, it lasts `videoSeconds` of real time and then reports "onRewarded" (when `finishes`) and
/// "onAdClosed". Banners and interstitials are never shown.
class LocalAdNetwork final : public AdNetwork {
public:
    explicit LocalAdNetwork(float videoSeconds = 2.0f, bool finishes = true)
        : videoSeconds(videoSeconds), finishes(finishes) {}

    float videoSeconds;
    /// Whether a video plays to its end (false: the viewer closes it before the reward).
    bool finishes;

    void Initialize(const std::string&, const std::string&) override { loaded_ = true; }
    void ShowBanner() override {}
    void RemoveBanner() override {}
    void LoadInterstitial() override {}
    bool IsInterstitialReady() const override { return false; }
    void ShowInterstitial() override {}
    void LoadRewardedVideo(const std::string&) override { loaded_ = true; }
    bool IsRewardedVideoReady() const override { return loaded_ && !showing_; }
    void ShowRewardedVideo() override;
    void Update(float realSeconds) override;
    bool IsShowing() const override { return showing_; }
    float SecondsLeft() const override { return showing_ ? left_ : 0; }
    /// Videos shown so far.
    int shownCount() const { return shown_; }

private:
    bool loaded_ = true;
    bool showing_ = false;
    float left_ = 0;
    int shown_ = 0;
};

}  // namespace engine
