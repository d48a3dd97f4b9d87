// The ad glue's two idle paths: one interstitial on a pause or resume once its guard is armed (then none
// for 8 s), and the reload of the rewarded video 1.5 s after a close that asks for it.
#include <gtest/gtest.h>

#include "engine/ads/AdNetwork.h"
#include "engine/app/Application.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/services/admobdemo.h"

namespace game {
namespace {

/// Counts what the glue asks of the network; nothing is ever ready.
class CountingNetwork final : public engine::AdNetwork {
public:
    // As no ad ever becomes ready, the load calls are what the tests can observe; they stand for
    // the glue wanting an ad.
    int interstitials = 0, videoLoads = 0;
    void Initialize(const std::string&, const std::string&) override {}
    void ShowBanner() override {}
    void RemoveBanner() override {}
    void LoadInterstitial() override { ++interstitials; }
    bool IsInterstitialReady() const override { return false; }
    void ShowInterstitial() override {}
    void LoadRewardedVideo(const std::string&) override { ++videoLoads; }
    bool IsRewardedVideoReady() const override { return false; }
    void ShowRewardedVideo() override {}
    void Update(float) override {}
    bool IsShowing() const override { return false; }
    float SecondsLeft() const override { return 0; }
};

// Runs the glue in a real scene and application. The application refers to the scene and is
// declared after it, so it is destroyed first.
class AdGlueTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Services::Reset();
        engine::Scene::SetCurrent(&scene);
        engine::Time::Reset();
        // With a fixed step, frames can be counted as time: the tests take 60 of them as one
        // second.
        engine::Time::SetFixedStep(true);
        auto owned = std::make_unique<CountingNetwork>();
        // The pointer is taken before ownership moves to the installed network, since the counters
        // are still read afterwards.
        network = owned.get();
        engine::AdNetwork::Install(std::move(owned));
        glue = &scene.CreateObject("admobdemo").AddComponent<admobdemo>();
        // The first frame lets the component start. Whatever it loads while doing so is wiped from
        // the counters, so the tests see only their own events.
        app.RunFrame();
        network->interstitials = network->videoLoads = 0;
    }
    void TearDown() override {
        scene.Clear();
        engine::Scene::SetCurrent(nullptr);
        engine::AdNetwork::Install(nullptr);
        // These flags are static and would carry an armed guard or a pending reload into the next
        // test.
        admobdemo::canshowad = admobdemo::closeViedo = admobdemo::startc = false;
        engine::Services::Reset();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) app.RunFrame();
    }
    engine::Scene scene;
    engine::Application app{scene};
    CountingNetwork* network = nullptr;
    admobdemo* glue = nullptr;
};

TEST_F(AdGlueTest, NoInterstitialOnPauseUntilTheGuardArmsItThenOneEvery8Seconds) {
    scene.BroadcastApplicationPause(true);
    scene.BroadcastApplicationPause(false);
    EXPECT_EQ(network->interstitials, 0) << "nothing arms it at start";
    glue->sSTAR();
    // 485 frames, just over the 8 s the guard waits after being started.
    Frames(8 * 60 + 5);
    scene.BroadcastApplicationPause(true);
    EXPECT_GE(network->interstitials, 1);
    // The exact number of loads is left open, so the later checks compare with this count instead
    // of a fixed one.
    const int shown = network->interstitials;
    scene.BroadcastApplicationPause(false);
    EXPECT_EQ(network->interstitials, shown) << "the resume right after shows none";
    Frames(8 * 60 + 5);
    scene.BroadcastApplicationPause(false);
    EXPECT_GT(network->interstitials, shown) << "8 s later the guard allows the next";
}

TEST_F(AdGlueTest, AClosedVideoThatAsksForItIsReloadedAfterADelay) {
    admobdemo::onRewardedVideoEvent("onAdClosed", "");
    // Two seconds, longer than the reload delay, so a reload started by mistake would show here.
    Frames(120);
    EXPECT_EQ(network->videoLoads, 0) << "a plain close reloads nothing";
    admobdemo::closeViedo = true;
    admobdemo::onRewardedVideoEvent("onAdClosed", "");
    // One second after the close, still inside the delay; the 40 frames that follow bring it to
    // about 1.67 s, past the 1.5 s.
    Frames(60);
    EXPECT_EQ(network->videoLoads, 0) << "not before 1.5 s";
    Frames(40);
    EXPECT_GE(network->videoLoads, 1);
    // The delay's running flag is cleared once it has fired.
    EXPECT_FALSE(admobdemo::startc);
}

}  // namespace
}  // namespace game
