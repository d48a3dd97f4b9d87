// The particle group and the UI clip states.
#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/presentation/AnimationCtrl.h"
#include "game/presentation/PaticlesHelper.h"

namespace game {
namespace {

class UIAnimationHelpersTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Scene::SetCurrent(&scene);
        engine::Time::Reset();
        engine::Time::SetFixedStep(true);
    }
    void TearDown() override {
        scene.Clear();
        engine::Scene::SetCurrent(nullptr);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            engine::Time::BeginFrame(0);
            scene.RunRoutines();
        }
    }
    engine::Scene scene;
};

// The factor always scales the rates seen when the group was made, so calls do not compound; inactive
// systems are not of the group.
TEST_F(UIAnimationHelpersTest, EmissionScalesTheRatesSeenAtCreation) {
    engine::GameObject& root = scene.CreateObject("Effect");
    auto& a = scene.CreateObject("A", &root.transform()).AddComponent<engine::ParticleSystem>();
    a.emission.rateOverTime = engine::MinMaxCurve(10.0f);
    auto& b = scene.CreateObject("B", &root.transform()).AddComponent<engine::ParticleSystem>();
    b.emission.rateOverTime = engine::MinMaxCurve(4.0f, 6.0f);
    engine::GameObject& off = scene.CreateObject("Off", &root.transform());
    off.AddComponent<engine::ParticleSystem>();
    off.SetActive(false);
    PaticlesHelper& group = root.AddComponent<PaticlesHelper>();
    EXPECT_EQ(group.particles().size(), 2u);
    group.SetEmission(2);
    group.SetEmission(2);
    EXPECT_EQ(a.emission.rateOverTime.Evaluate(0), 20.0f) << "twice, not four times";
    EXPECT_EQ(b.emission.rateOverTime.constantMax, 12.0f);
    group.SetEmission(0);
    EXPECT_EQ(a.emission.rateOverTime.Evaluate(0), 0.0f);
    group.SetEmission(1);
    EXPECT_EQ(b.emission.rateOverTime, engine::MinMaxCurve(4.0f, 6.0f));
}

// A one-shot clip blocks the next request until it ends (the request is dropped, not queued); a looping
// clip never blocks; a state without a clip changes the state and plays nothing.
TEST_F(UIAnimationHelpersTest, AOneShotClipDropsRequestsUntilItEnds) {
    engine::GameObject& o = scene.CreateObject("Element");
    auto& player = o.AddComponent<engine::Animation>();
    auto enter = std::make_shared<engine::AnimationClip>("enter");
    enter->AddScaleKey("", 0, engine::Vec3(1.0f));
    enter->AddScaleKey("", 0.5f, engine::Vec3(2.0f));
    enter->wrapMode = engine::WrapMode::Once;
    auto idle = std::make_shared<engine::AnimationClip>("idle");
    idle->AddScaleKey("", 0, engine::Vec3(1.0f));
    idle->AddScaleKey("", 1, engine::Vec3(1.1f));
    idle->wrapMode = engine::WrapMode::Loop;
    player.AddClip(enter, "enter");
    player.AddClip(idle, "idle");
    AnimationCtrl& ctrl = o.AddComponent<AnimationCtrl>();
    ctrl.enterName = "enter";
    ctrl.idleName = "idle";
    ctrl.Start();
    ctrl.PlayEnterAni();
    EXPECT_TRUE(ctrl.IsInAnimation());
    ctrl.PlaySelectAni();
    EXPECT_EQ(ctrl.state(), AnimationCtrl::AniState::enter) << "dropped while the enter clip runs";
    Frames(32);
    EXPECT_FALSE(ctrl.IsInAnimation());
    ctrl.PlayIdleAni();
    EXPECT_FALSE(ctrl.IsInAnimation()) << "a looping clip never blocks";
    ctrl.PlaySelectAni();
    EXPECT_EQ(ctrl.state(), AnimationCtrl::AniState::selected) << "no clip named: the state changes only";
    EXPECT_FALSE(ctrl.IsInAnimation());
}

}  // namespace
}  // namespace game
