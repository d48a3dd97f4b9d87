/*
 * Loads and shows adverts through the current network and turns its rewarded-video events into the
 * game's ad events. Requests enter through static functions, while one registered component sets
 * the handlers and advances the network each frame. While the network reports an advert on screen,
 * the component puts up a cover, stops game time and tells the scene that it has lost focus and is
 * paused; the end of the advert reverses this. The network is updated before that state is
 * compared, so events raised in the update reach listeners before the resume.
 */
#include "game/services/admobdemo.h"

#include <cmath>

#include "engine/ads/AdNetwork.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UILabel.h"
#include "game/profile/Layers.h"
#include "game/services/QelmoSdk.h"
#include "game/services/QelmoSdkListener.h"
#include "game/ui/UIBuild.h"
#include "game/ui/UIScreenController.h"

namespace game {

void admobdemo::Awake() {
    // Creates the facade, if need be, before any event asks it for the reward id.
    QelmoSdk::Instance();
    if (instance_) return;
    instance_ = this;
    network_ = &engine::AdNetwork::Current();
    StartAD();
}

void admobdemo::OnDestroy() {
    // Only the registered component may remove the handler; otherwise destroying a duplicate would
    // silence the video events.
    if (instance_ != this) return;
    instance_ = nullptr;
    engine::AdNetwork::Current().SetRewardedVideoHandler(nullptr);
}

void admobdemo::StartAD() {
    engine::AdNetwork& net = engine::AdNetwork::Current();
    // Both handlers are set before `Initialize` and the first loads, so events raised during those
    // calls are not lost.
    net.SetRewardedVideoHandler(&admobdemo::onRewardedVideoEvent);
    // Interstitial events only preload the next one.
    net.SetInterstitialHandler([](const std::string& name, const std::string&) {
        if (name == "onAdClosed") loadads();
    });
    net.Initialize(Banner_ID, AD_ID);
    LoadAD();
}

void admobdemo::LoadAD() {
    if (!showad) return;
    loadads();
    loasvis();
}

void admobdemo::loadads() {
    engine::AdNetwork& net = engine::AdNetwork::Current();
    // An interstitial that is already loaded is kept rather than requested again.
    if (showad && !net.IsInterstitialReady()) net.LoadInterstitial();
}

void admobdemo::loasvis() {
    if (!showad) return;
    prLoadVIS = true;
    engine::AdNetwork& net = engine::AdNetwork::Current();
    if (!net.IsRewardedVideoReady()) net.LoadRewardedVideo(Video_ID);
}

void admobdemo::showbanner() {
    if (showad) engine::AdNetwork::Current().ShowBanner();
}

// Not tied to `showad`, so a banner can be taken down even when adverts are switched off.
void admobdemo::removebanner() { engine::AdNetwork::Current().RemoveBanner(); }

void admobdemo::showInterstitial() {
    if (!showad) return;
    engine::AdNetwork& net = engine::AdNetwork::Current();
    if (net.IsInterstitialReady()) {
        net.ShowInterstitial();
        return;
    }
    // Nothing is shown by this call; the load prepares an advert for a later request.
    net.LoadInterstitial();
    loadads();
}

bool admobdemo::HasRewardVideo() { return engine::AdNetwork::Current().IsRewardedVideoReady(); }

void admobdemo::showRewardVideo() {
    // `prLoadVIS` is true after a preload by `loasvis` and false after a request to show.
    prLoadVIS = false;
    engine::AdNetwork& net = engine::AdNetwork::Current();
    if (net.IsRewardedVideoReady())
        net.ShowRewardedVideo();
    else
        net.LoadRewardedVideo(Video_ID);
}

void admobdemo::onRewardedVideoEvent(const std::string& eventName, const std::string& msg) {
    IsNoNet = false;
    engine::Log::Info("Ads: rewarded video event " + eventName + (msg.empty() ? "" : " (" + msg + ")"));
    // Message "1" clears the flag before the close is handled, so a close that carries it starts
    // no delayed reload.
    if (msg == "1") closeViedo = false;
    if (eventName == "onAdClosed") {
        if (closeViedo) {
            startc = true;
            startTime = engine::Time::time();
            closeViedo = false;
        }
        SureLoadADvid = false;
        // Raised after `SureLoadADvid` has changed, so a listener that reads the flag sees the new
        // value; the reward branch below keeps the same order.
        QelmoSdkListener::ExeOnEvent(QelmoSdk::AdEventType::RewardAdClosed);
    }
    if (eventName == "onRewarded") {
        SureLoadADvid = true;
        QelmoSdkListener::ExeOnEvent(QelmoSdk::AdEventType::RewardAdShowFinished);
    }
}

void admobdemo::delayreward() {
    // A close at 20.0 s is acted on in the first frame later than 21.5 s. Clearing `startc`
    // afterwards makes it happen once for each close.
    if (!startc || engine::Time::time() - startTime <= 1.5f) return;
    Jisuan();
    startc = false;
    loasvis();
}

engine::Routine admobdemo::intime() {
    canshowad = false;
    co_await engine::WaitSeconds{8};
    canshowad = true;
}

void admobdemo::sSTAR() {
    // The old wait must end first: restarted after 5 seconds, a routine left running would reopen
    // the gate 3 seconds later instead of 8.
    StopRoutine("intime");
    StartRoutine(intime(), "intime");
}

void admobdemo::InterstitialOnPauseOrResume() {
    // The gate makes a pause and a resume that fall within the same wait ask for one interstitial,
    // not two.
    if (!canshowad || instance_ != this) return;
    showInterstitial();
    sSTAR();
    // Closes the gate at once, without relying on when the started routine first runs.
    canshowad = false;
}

// Paused and resumed alike.
void admobdemo::OnApplicationPause(bool) { InterstitialOnPauseOrResume(); }

void admobdemo::Update() {
    if (instance_ == this) delayreward();
    engine::AdNetwork& net = engine::AdNetwork::Current();
    // A network installed after the start (a test's, or a setting read late) is set up on its first frame.
    if (&net != network_ && instance_ == this) {
        network_ = &net;
        StartAD();
    }
    // The video's clock is real time: the game's may stand still behind it.
    net.Update(engine::Time::unscaledDeltaTime());
    const bool showing = net.IsShowing();
    // `covering_` holds the last known state, so the cover and the broadcasts happen once at the
    // start and once at the end of an advert.
    if (showing != covering_) {
        covering_ = showing;
        ShowPlaceholder(showing);
        // A video takes the game to the background, as on a phone, where no game time passes meanwhile;
        // coming back is the resume on which the listeners pay (the events of its end came just before).
        if (showing) {
            // Saved before time is stopped and put back later, so a game that was already slowed
            // or paused returns to that state rather than to normal speed.
            timeScaleBefore_ = engine::Time::timeScale();
            engine::Time::SetTimeScale(0);
        } else {
            engine::Time::SetTimeScale(timeScaleBefore_);
        }
        engine::Scene& scene = gameObject().scene();
        // The start sends focus false, then pause true; the end sends focus true, then pause
        // false.
        scene.BroadcastApplicationFocus(!showing);
        scene.BroadcastApplicationPause(showing);
    }
    // Rounded up, so 4.3 seconds left shows 5, and 1 stays until the time has run out.
    if (showing && secondsLabel_)
        secondsLabel_->SetText(std::to_string(static_cast<int>(std::ceil(net.SecondsLeft()))));
}

void admobdemo::ShowPlaceholder(bool show) {
    if (!show) {
        if (placeholder_) gameObject().scene().Destroy(*placeholder_);
        placeholder_ = nullptr;
        // The label belongs to the destroyed object, and `Update` tests this pointer before
        // writing to it.
        secondsLabel_ = nullptr;
        return;
    }
    UIScreenController* ui = UIScreenController::Instance();
    // Without a screen controller or its anchor, the cover hangs under this component's own
    // transform.
    engine::Transform* parent = ui && ui->superPopupAnchor ? ui->superPopupAnchor : &transform();
    using namespace uibuild;
    engine::GameObject& o = gameObject().scene().CreateObject("VideoStandIn", parent);
    o.SetLayer(Layers::Instance()._2DOVERLAY);
    Panel(o, 200);
    engine::Transform& t = o.transform();
    Blocker(t, 0, 0.92f);
    Label(t, "Title", {"Video", {0, 80}, {400, 80}, 64, 5, engine::Vec4(1.0f)});
    Label(t, "Note", {"(a stand-in: no advertising network)", {0, 20}, {440, 40}, 24, 5, engine::Vec4(0.8f, 0.8f, 0.8f, 1)});
    // Starts empty; `Update` fills in the seconds later in the same frame.
    secondsLabel_ = &Label(t, "SecondsLeft", {"", {0, -60}, {200, 80}, 56, 5, engine::Vec4(1.0f, 0.86f, 0.2f, 1)});
    placeholder_ = &o;
}

}  // namespace game
