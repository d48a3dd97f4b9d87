/*
 * Checks particle curves on their own, then particle systems whose counts, ages and positions can
 * be worked out by hand. The fixture makes its scene the current one and hands out emitters that
 * are stopped, empty and long-lived; a test sets their fields, starts them with Play(), Emit() or
 * Simulate(), and advances them with fixed time steps. Expected counts come from rate times
 * simulated seconds, plus bursts. The last two tests step through a ParticleUpdater, which has to
 * find the systems in the scene and keep up with starts, stops and destruction.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/core/Random.h"
#include "engine/particles/MinMaxCurve.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleUpdater.h"
#include "engine/scene/Scene.h"

namespace {

using engine::MinMaxCurve;
using engine::ParticleSystem;
using engine::Vec3;

class ParticleSystemTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Scene::SetCurrent(&scene); }
    void TearDown() override {
        scene.Clear();
        engine::Scene::SetCurrent(nullptr);
    }
    /// A system that emits only when told, with particles that outlive the test.
    ParticleSystem& System(const char* name = "fx") {
        auto& o = scene.CreateObject(name);
        auto& ps = o.AddComponent<ParticleSystem>();
        // A new system already plays, as playOnAwake is on by default, so it is stopped and
        // emptied first.
        ps.Stop();
        ps.Clear();
        ps.startLifetime = 100.0f;
        return ps;
    }
    void Steps(ParticleSystem& ps, int n, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < n; ++i) ps.Step(dt);
    }
    engine::Scene scene;
};

// Halfway, the curve is at the mean of its ends: Ramp(0, 10) gives 5 at 0.5, which a scale of 2
// turns into 10.
engine::AnimationCurve Ramp(float from, float to) {
    engine::AnimationCurve c;
    c.AddKey(0, from);
    c.AddKey(1, to);
    return c;
}

TEST(MinMaxCurveTest, ModesEvaluateScaleAndCompare) {
    struct Case {
        MinMaxCurve curve;
        float time, lerp, expected;
    };
    // Two constants blend by lerp: 2 + 0.25 * (6 - 2) = 3. Two curves are each read at the given
    // time, blended and scaled: 0.5 * (0 + 0.5 * 10) = 2.5. A mode ignores the argument it has no
    // use for, so the plain constant stays 7.
    const Case cases[] = {
        {MinMaxCurve(7.0f), 0.3f, 0.9f, 7.0f},
        {MinMaxCurve(2.0f, 6.0f), 0.3f, 0.25f, 3.0f},
        {MinMaxCurve(2.0f, Ramp(0, 10)), 1.0f, 0.0f, 20.0f},
        {MinMaxCurve(2.0f, Ramp(0, 10)), 0.5f, 1.0f, 10.0f},
        {MinMaxCurve(0.5f, Ramp(0, 0), Ramp(10, 10)), 0.5f, 0.5f, 2.5f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(c.curve.Evaluate(c.time, c.lerp), c.expected) << int(c.curve.mode);
        EXPECT_FLOAT_EQ(c.curve.Scaled(3).Evaluate(c.time, c.lerp), 3 * c.expected) << int(c.curve.mode);
        EXPECT_TRUE(c.curve == c.curve.Scaled(1));
        EXPECT_FALSE(c.curve == c.curve.Scaled(2));
    }
    EXPECT_FALSE(MinMaxCurve(2.0f, Ramp(0, 10)) == MinMaxCurve(2.0f, Ramp(0, 11)));
    // Both give 3 at any time, yet they differ in mode, and equality compares the mode too.
    EXPECT_FALSE(MinMaxCurve(3.0f) == MinMaxCurve(3.0f, 3.0f));
}

TEST_F(ParticleSystemTest, EmissionCountOverASimulatedSecond) {
    struct Case {
        MinMaxCurve rate;
        int atLeast, atMost;
    };
    // Fixed rates must hit the exact count. Random ones get a range around the mean, 30 for 20 to
    // 40 and 10 for 0 to 20, since the count depends on the draws.
    const Case cases[] = {
        {MinMaxCurve(10.0f), 10, 10},
        {MinMaxCurve(37.0f), 37, 37},
        {MinMaxCurve(12.0f, 12.0f), 12, 12},
        {MinMaxCurve(20.0f, 40.0f), 21, 39},
        {MinMaxCurve(2.0f, Ramp(0, 20)), 19, 21},  // the eased ramp averages 10, times 2
        {MinMaxCurve(1.0f, Ramp(0, 0), Ramp(20, 20)), 6, 14},
    };
    for (const Case& c : cases) {
        auto& ps = System();
        ps.duration = 1.0f;
        ps.emission.rateOverTime = c.rate;
        ps.Simulate(1.0f);
        EXPECT_GE(ps.particleCount(), c.atLeast) << int(c.rate.mode);
        EXPECT_LE(ps.particleCount(), c.atMost) << int(c.rate.mode);
        EXPECT_TRUE(ps.emission.rateOverTime == c.rate);
        scene.Destroy(ps.gameObject());
        scene.FlushDestroyed();
    }
}

TEST_F(ParticleSystemTest, FrameStepsEmitAsManyAsOneBigStep) {
    auto& a = System("a");
    auto& b = System("b");
    for (ParticleSystem* ps : {&a, &b}) {
        ps->emission.rateOverTime = 30.0f;
        ps->Play();
    }
    // 120 steps of 1/60 s at 30 per second make half a particle per step. The fraction has to
    // carry over between steps, or this system would emit none and miss the 60 of the single 2 s
    // step.
    Steps(a, 120);
    b.Step(2.0f);
    EXPECT_EQ(a.particleCount(), 60);
    EXPECT_EQ(b.particleCount(), 60);
}

TEST_F(ParticleSystemTest, StopKeepsLiveParticlesUntilTheyDie) {
    auto& ps = System();
    ps.startLifetime = 1.0f;
    ps.emission.rateOverTime = 20.0f;
    ps.Play();
    // Half a second at 20 per second gives 10. After 6 more steps the oldest is at most 0.6 s old,
    // below the lifetime of 1; after 60 more, even the youngest is past it.
    Steps(ps, 30);
    ASSERT_EQ(ps.particleCount(), 10);
    ps.Stop();
    EXPECT_FALSE(ps.isEmitting());
    EXPECT_TRUE(ps.isPlaying());
    Steps(ps, 6);
    EXPECT_EQ(ps.particleCount(), 10);  // none emitted, none old enough to die
    Steps(ps, 60);
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_FALSE(ps.isPlaying());
}

TEST_F(ParticleSystemTest, ClearEmptiesAndEmissionGoesOn) {
    auto& ps = System();
    ps.emission.rateOverTime = 60.0f;
    ps.Play();
    Steps(ps, 30);
    ps.Clear();
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_TRUE(ps.particles().empty());
    EXPECT_TRUE(ps.isEmitting());
    Steps(ps, 1);
    EXPECT_EQ(ps.particleCount(), 1);
    ps.Stop();
    ps.Clear();
    EXPECT_FALSE(ps.isPlaying());
}

TEST_F(ParticleSystemTest, NonLoopingSystemsEmitForOneDuration) {
    auto& ps = System();
    ps.looping = false;
    ps.duration = 0.5f;
    ps.emission.rateOverTime = 10.0f;
    ps.emission.bursts.push_back({0.0f, 7});
    ps.Play();
    // Three seconds pass but only the first 0.5 s emits: 0.5 * 10 = 5, plus the burst of 7. The
    // system still plays because those particles live for 100 s.
    Steps(ps, 180);
    EXPECT_EQ(ps.particleCount(), 5 + 7);
    EXPECT_FALSE(ps.isEmitting());
    EXPECT_TRUE(ps.isPlaying());

    ps.looping = true;  // a looping system bursts again every cycle
    ps.Play();
    // 1/64 has an exact binary form, so 64 steps sum to exactly 1 s and no rounding adds or loses
    // a burst at the cycle's edge.
    Steps(ps, 64, 1.0f / 64.0f);  // exactly two cycles
    EXPECT_EQ(ps.particleCount(), 12 + 10 + 2 * 7);
}

TEST_F(ParticleSystemTest, ParticlesFallUnderGravityAndRespectTheCap) {
    auto& ps = System();
    ps.shape.enabled = false;
    ps.startSpeed = 2.0f;
    ps.gravityModifier = 1.0f;
    ps.startSize = MinMaxCurve(0.5f);
    ps.startColor = engine::Vec4(1, 0.5f, 0, 1);
    ps.gameObject().transform().SetPosition(Vec3(1, 2, 3));
    ps.Emit(1);
    // One whole second in a single step: the fall must be 0.5 * 9.81 = 4.905. Applying the new
    // velocity to the full step would give 9.81.
    ps.Step(1.0f);
    ASSERT_EQ(ps.particles().size(), 1u);
    const engine::Particle& p = ps.particles()[0];
    EXPECT_NEAR(p.position.x, 1.0f, 1e-4f);
    EXPECT_NEAR(p.position.y, 2.0f - 0.5f * 9.81f, 1e-3f);
    EXPECT_NEAR(p.position.z, 3.0f + 2.0f, 1e-4f);
    EXPECT_NEAR(p.velocity.y, -9.81f, 1e-3f);
    EXPECT_FLOAT_EQ(p.age, 1.0f);
    EXPECT_FLOAT_EQ(p.size, 0.5f);
    EXPECT_EQ(p.color, engine::Vec4(1, 0.5f, 0, 1));

    ps.maxParticles = 5;
    ps.Emit(20);
    EXPECT_EQ(ps.particleCount(), 5);
}

TEST_F(ParticleSystemTest, LocalParticlesFollowTheEmitterWorldOnesStay) {
    for (auto space : {engine::ParticleSystemSimulationSpace::Local, engine::ParticleSystemSimulationSpace::World}) {
        auto& ps = System();
        ps.simulationSpace = space;
        ps.shape.enabled = false;
        ps.startSpeed = 0.0f;
        ps.gameObject().transform().SetPosition(Vec3(5, 0, 0));
        ps.Emit(1);
        ps.gameObject().transform().SetPosition(Vec3(5, 0, 10));
        // No step runs between the move and the read, so local particles have to be placed by the
        // emitter's present transform when read.
        const Vec3 expected = space == engine::ParticleSystemSimulationSpace::Local ? Vec3(5, 0, 10) : Vec3(5, 0, 0);
        EXPECT_EQ(ps.particles()[0].position, expected) << int(space);
        scene.Destroy(ps.gameObject());
        scene.FlushDestroyed();
    }
}

TEST_F(ParticleSystemTest, ShapesKeepParticlesInsideThem) {
    auto& ps = System();
    ps.startSpeed = 1.0f;
    ps.shape.radius = 2.0f;
    ps.shape.angle = 30.0f;
    ps.Emit(200);
    for (const engine::Particle& p : ps.particles()) {
        ASSERT_LE(glm::length(Vec3(p.position.x, p.position.y, 0)), 2.0f + 1e-4f);
        ASSERT_NEAR(p.position.z, 0.0f, 1e-5f);
        // At speed 1, velocity.z is the cosine of the angle to the z axis, so a direction within
        // 30 degrees has at least about 0.866.
        ASSERT_GE(p.velocity.z, std::cos(glm::radians(30.0f)) - 1e-4f);
    }
    ps.Clear();
    ps.shape.shapeType = engine::ParticleSystemShapeType::Sphere;
    ps.Emit(200);
    for (const engine::Particle& p : ps.particles()) {
        ASSERT_LE(glm::length(p.position), 2.0f + 1e-4f);
        ASSERT_NEAR(glm::length(p.velocity), 1.0f, 1e-4f);
    }
}

TEST_F(ParticleSystemTest, JitterNeverTouchesTheSharedRandomSequence) {
    engine::Random::InitState(77);
    auto& ps = System();
    ps.emission.rateOverTime = MinMaxCurve(10.0f, 50.0f);
    ps.startSpeed = MinMaxCurve(1.0f, 3.0f);
    ps.Simulate(2.0f);
    EXPECT_GT(ps.particleCount(), 0);
    // The shared generator still gives its first number after seeding, so the system drew nothing
    // from it.
    EXPECT_EQ(engine::Random::Shared().NextU32(), engine::Random(77).NextU32());

    // The same seed gives the same particles.
    auto& twin = System("twin");
    twin.emission.rateOverTime = ps.emission.rateOverTime;
    twin.startSpeed = ps.startSpeed;
    ps.SetRandomSeed(5);
    twin.SetRandomSeed(5);
    // The first system has run before and the twin has not, so equal counts also show that
    // Simulate() starts over.
    ps.Simulate(2.0f);
    twin.Simulate(2.0f);
    ASSERT_EQ(ps.particleCount(), twin.particleCount());
    EXPECT_EQ(ps.particles().back().velocity, twin.particles().back().velocity);
}

TEST_F(ParticleSystemTest, PlayOnAwakeAndTheUpdaterStepActiveSystemsOnly) {
    auto& on = scene.CreateObject("on").AddComponent<ParticleSystem>();
    EXPECT_TRUE(on.isPlaying());
    auto& off = scene.CreateObject("off").AddComponent<ParticleSystem>();
    off.gameObject().SetActive(false);
    auto& child = scene.CreateObject("child", &on.transform()).AddComponent<ParticleSystem>();
    child.playOnAwake = false;
    child.Stop();

    engine::ParticleUpdater updater;
    for (int i = 0; i < 60; ++i) updater.Step(scene, 1.0f / 60.0f);
    EXPECT_EQ(on.particleCount(), 10);  // the default rate of 10 per second
    EXPECT_EQ(off.particleCount(), 0);

    on.Stop();  // with children by default
    on.Play();
    EXPECT_TRUE(child.isEmitting());
    on.Stop(false);
    EXPECT_TRUE(child.isEmitting());
    EXPECT_FALSE(on.isEmitting());
}

// The updater lets go of a system once it has stopped playing; each way of starting it again must bring it
// back to the updater, and a system destroyed while it plays must leave it.
TEST_F(ParticleSystemTest, TheUpdaterStepsASystemAgainHoweverItStartsOnceItFellSilent) {
    struct Case {
        const char* how;
        std::function<void(ParticleSystem&)> start;
    };
    const std::vector<Case> cases = {
        {"Play", [](ParticleSystem& ps) { ps.Play(); }},
        {"Emit", [](ParticleSystem& ps) { ps.Emit(3); }},
        {"Simulate", [](ParticleSystem& ps) { ps.Simulate(0.05f); }},
        {"activated again with playOnAwake",
         [](ParticleSystem& ps) {
             ps.gameObject().SetActive(false);
             ps.gameObject().SetActive(true);
         }},
    };
    engine::ParticleUpdater updater;
    auto oldest = [](const ParticleSystem& ps) {
        // -1 stands for no particles, so that a first particle of age 0 already counts as
        // progress.
        float age = -1;
        for (const engine::Particle& p : ps.particles()) age = std::max(age, p.age);
        return age;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        auto& ps = scene.CreateObject(c.how).AddComponent<ParticleSystem>();
        ps.looping = false;
        ps.duration = 0.1f;
        ps.startLifetime = 0.2f;
        ps.emission.rateOverTime = 60.0f;
        // 40 steps are about 0.67 s, past the 0.1 s of emission and 0.2 s of life, so the system
        // has fallen silent.
        for (int i = 0; i < 40; ++i) updater.Step(scene, 1.0f / 60.0f);
        ASSERT_FALSE(ps.isPlaying());
        ps.startLifetime = 100.0f;
        c.start(ps);
        const float before = oldest(ps);
        for (int i = 0; i < 2; ++i) updater.Step(scene, 1.0f / 60.0f);
        EXPECT_GT(oldest(ps), before);
    }

    auto& gone = scene.CreateObject("gone").AddComponent<ParticleSystem>();
    auto& kept = scene.CreateObject("kept").AddComponent<ParticleSystem>();
    updater.Step(scene, 1.0f / 60.0f);
    scene.Destroy(gone.gameObject());
    scene.FlushDestroyed();
    const float before = kept.time();
    // The destroyed system was playing when it went; this step must skip it and still advance the
    // one that is left.
    updater.Step(scene, 1.0f / 60.0f);
    EXPECT_GT(kept.time(), before);
}

}  // namespace
