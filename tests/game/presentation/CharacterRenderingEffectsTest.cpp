/*
 * Triggers the runner's particle effects through runner calls, game events and direct calls, steps
 * frames, then checks particle counts, active flags and emission rates. The fixture supplies the
 * runner, the rendering and the game that the effects react to. Frames must run between starting
 * an effect and counting its particles, while the calls that hide or rescale an effect are checked
 * at once.
 */
#include <gtest/gtest.h>

#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "game/presentation/CameraCulling.h"
#include "game/presentation/CharacterRenderingEffects.h"
#include "game/presentation/PaticlesHelper.h"
#include "tests/game/presentation/PresentationFixture.h"

namespace game::testing {
namespace {

class CharacterRenderingEffectsTest : public PresentationTest {
protected:
    CharacterRenderingEffects& Effects() { return *rendering->CharacterRenderingEffects(); }
};

TEST_F(CharacterRenderingEffectsTest, TheRunnersEffectsShowAndHide) {
    CharacterRenderingEffects& fx = Effects();
    ASSERT_NE(fx.stumble, nullptr);
    EXPECT_EQ(fx.stumble->transform().parent(), rendering->CharacterModel()->headJoint) << "the stars circle the head";
    runner->StartStumble();
    Frames(10);
    EXPECT_TRUE(fx.stumble->gameObject().activeInHierarchy());
    EXPECT_GT(fx.stumble->particleCount(), 0);
    runner->StopStumble();
    EXPECT_FALSE(fx.stumble->gameObject().activeSelf());

    // The shield's sparkle sits on the model's shield; its burst stays until its particles end.
    rendering->CharacterModel()->shield->gameObject().SetActive(true);
    // The model's shield is activated first, because an effect below an inactive object would not
    // be active in the hierarchy.
    fx.PlayShield();
    fx.PlayShieldCrash();
    Frames(5);
    EXPECT_GT(fx.shieldParticles.front()->particleCount(), 0);
    // No frame runs before the next check, so the sparkle's particles must be removed by this call
    // itself and not left to die out.
    fx.DisplayShield();
    EXPECT_EQ(fx.shieldParticles.front()->particleCount(), 0);
    EXPECT_FALSE(fx.shield->gameObject().activeSelf());
    EXPECT_TRUE(fx.shieldCrash->gameObject().activeSelf());

    fx.PlayDoubleScore(true);
    fx.PlayMagent(true);
    Frames(5);
    EXPECT_GT(fx.doubleScoreParticles.front()->particleCount(), 0);
    EXPECT_GT(fx.magentParticles.front()->particleCount(), 0);
    fx.Reset();
    EXPECT_FALSE(fx.doubleScore->gameObject().activeSelf());
    EXPECT_TRUE(fx.magent->gameObject().activeSelf()) << "the magnet ends with its own power-up";
}

TEST_F(CharacterRenderingEffectsTest, RainFollowsTheRunnerAndStopsInCaves) {
    CharacterRenderingEffects::WeatherParticle& rain = Effects()._rain;
    ASSERT_NE(rain.ps, nullptr);
    rain.Activate();
    Frames(20);
    const engine::Vec3 at = rain.curTrans->position();
    // The rain's place is the runner's position moved along its forward direction by zOffset. Only
    // x and z follow this; the height is checked against the stored one.
    const engine::Vec3 want = runner->CurrentPosition() + runner->transform().forward() * rain.zOffset;
    EXPECT_NEAR(at.x, want.x, 1e-3f);
    EXPECT_NEAR(at.z, want.z, 1e-3f);
    EXPECT_NEAR(at.y, rain._originalPosition.y, 1e-3f) << "at the height it was made at";
    const int falling = rain.ps->particleCount();
    // Without particles in the air before the cave, the later check that they go on falling would
    // mean nothing.
    ASSERT_GT(falling, 0);

    runner->isInsideCave = true;
    Frames(1);
    EXPECT_EQ(rain.ps->emission.rateOverTime, engine::MinMaxCurve(0.0f));
    EXPECT_GT(rain.ps->particleCount(), 0) << "what already fell goes on falling";
    runner->isInsideCave = false;
    Frames(1);
    EXPECT_EQ(rain.ps->emission.rateOverTime, rain._originalEmissionRate);

    // The top menu puts the weather away.
    game->OnStageMenuSequence.Raise();
    EXPECT_FALSE(rain._active);
    EXPECT_FALSE(rain.ps->gameObject().activeSelf());
    CharacterRenderingEffects::WeatherParticle inert;
    inert.Activate();
    EXPECT_FALSE(inert._active) << "a record with nothing to show stays off";
}

TEST_F(CharacterRenderingEffectsTest, ParticleGroupsScaleFromTheirOwnRates) {
    PaticlesHelper& sprint = *rendering->sprintParticle;
    ASSERT_FALSE(sprint.particles.empty());
    const engine::MinMaxCurve rate = sprint.rates.front();
    sprint.SetEmission(2);
    // With a base rate of 10, both calls must give 20; scaling the current rate instead would give
    // 40 here.
    sprint.SetEmission(2);
    EXPECT_EQ(sprint.particles.front()->emission.rateOverTime, rate.Scaled(2)) << "twice, not four times";
    sprint.SetEmission(0);
    EXPECT_EQ(sprint.particles.front()->emission.rateOverTime, rate.Scaled(0));
    rendering->SetSprintParticleRate(1);
    // Coming back from 0 works only because the base rate is stored: a rate multiplied in place
    // would stay at 0.
    EXPECT_EQ(sprint.particles.front()->emission.rateOverTime, rate);
}

TEST_F(CharacterRenderingEffectsTest, TheTransparentEffectsCullDistanceReachesTheGameCamera) {
    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    ASSERT_NE(camera->GetComponent<CameraCulling>(), nullptr);
    EXPECT_FLOAT_EQ(camera->CullDistance(CameraCulling::transparentFxLayer), 320);
    EXPECT_FLOAT_EQ(camera->CullDistance(0), camera->farClipPlane) << "the other layers keep the far plane";
}

}  // namespace
}  // namespace game::testing
