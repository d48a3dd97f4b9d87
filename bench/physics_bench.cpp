// The physics layer on a track-like world: 2,000 colliders, 200 of them near the runner (coins and
// obstacle volumes as triggers, ground and obstacles solid), the rest laid far ahead on parent pieces.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Scene.h"

namespace {

using engine::Vec3;

// Counts the colliders of the track itself. The character's controller, hit capsule and magnet
// come on top.
constexpr int kTotal = 2000;
constexpr int kNear = 200;
constexpr float kDt = 1.0f / 60.0f;
constexpr float kSpeed = 300.0f;  // units per second along +z
// At 300 units per second a frame covers 5 units, so a lap takes about 48 frames. The value has to
// stay below the end of the ground at z = 320.
constexpr float kLoop = 240.0f;   // the runner goes back to z = 0 after this far

// Owns a scene and a physics world and installs both as the process-wide current ones, so one
// instance may exist at a time. Each benchmark builds its own outside the timed loop.
class TrackWorld {
public:
    TrackWorld() {
        engine::Scene::SetCurrent(&scene);
        engine::Physics::SetInstance(&world);
        engine::Time::SetFixedStep(true, kDt);
        engine::Time::BeginFrame(kDt);
        std::mt19937 rng(1);
        std::uniform_real_distribution<float> unit(0.0f, 1.0f);
        const float lanes[] = {-30.0f, 0.0f, 30.0f};

        // Near the runner: one piece holding the ground, obstacles, trigger volumes and coins.
        engine::GameObject& nearPiece = scene.CreateObject("NearPiece");
        // Shared count of colliders, raised by both helpers and by hand for the poles. The fill
        // loops below stop on it, so a collider added without raising it would push the total past
        // kTotal.
        int made = 0;
        auto box = [&](engine::GameObject& piece, const Vec3& at, const Vec3& size, bool trigger) {
            engine::GameObject& o = scene.CreateObject("Box", &piece.transform());
            o.transform().SetLocalPosition(at);
            auto& b = o.AddComponent<engine::BoxCollider>();
            b.SetSize(size);
            b.SetTrigger(trigger);
            ++made;
            return &b;
        };
        auto coin = [&](engine::GameObject& piece, const Vec3& at) {
            engine::GameObject& o = scene.CreateObject("Coin", &piece.transform());
            o.transform().SetLocalPosition(at);
            auto& s = o.AddComponent<engine::SphereCollider>();
            s.SetRadius(4.0f);
            s.SetTrigger(true);
            ++made;
            return &s;
        };
        // Ten slabs, 40 long and 40 apart, join into a floor from z = -80 to 320. Centred at y =
        // -5 and 10 high, they have their top at y = 0.
        for (int i = 0; i < 10; ++i) box(nearPiece, Vec3(0, -5, i * 40.0f - 60.0f), Vec3(100, 10, 40), false);
        // The side lanes alone are used. A barrier covers x from -40 to -20 or from 20 to 40,
        // which leaves the runner, at x = 0 with radius 5, a clear way.
        for (int i = 0; i < 20; ++i)  // barriers in the side lanes, with an obstacle trigger in front
            box(nearPiece, Vec3(lanes[i % 2 == 0 ? 0 : 2], 10, i * 20.0f - 40.0f), Vec3(20, 20, 4), false);
        // Each trigger ends where its barrier begins: for i = 0 it spans z from -50 to -42 and the
        // barrier from -42 to -38.
        for (int i = 0; i < 20; ++i)
            box(nearPiece, Vec3(lanes[i % 2 == 0 ? 0 : 2], 10, i * 20.0f - 46.0f), Vec3(20, 20, 8), true);
        for (int i = 0; i < 30; ++i) {  // tunnels and caves: big trigger volumes, and capsule poles
            // The volumes are 12 long and 13 apart, so the runner keeps leaving one and entering
            // the next.
            box(nearPiece, Vec3(0, 30, i * 13.0f - 50.0f), Vec3(90, 60, 12), true);
            engine::GameObject& pole = scene.CreateObject("Pole", &nearPiece.transform());
            pole.transform().SetLocalPosition(Vec3(i % 2 == 0 ? -50.0f : 50.0f, 20, i * 13.0f - 50.0f));
            auto& cap = pole.AddComponent<engine::CapsuleCollider>();
            cap.SetRadius(2.0f);
            cap.SetHeight(40.0f);
            ++made;
        }
        // By now 10 + 20 + 20 + 60 = 110 colliders exist, so 90 coins follow. Their 90 remainders
        // all differ, which puts one coin every 4 units from z = -60 to 296.
        while (made < kNear) {
            auto* c = coin(nearPiece, Vec3(lanes[made % 3], 8, static_cast<float>(made % 90) * 4.0f - 60.0f));
            if (movingCoins_.size() < 10) movingCoins_.push_back(c);
        }
        // Far ahead: pieces of 100 colliders each.
        for (int p = 0; made < kTotal; ++p) {
            // The remaining 1,800 colliders make 18 pieces, at z = 600 to 7400. The runner turns
            // back soon after 240, so it does not reach them.
            engine::GameObject& piece = scene.CreateObject("Piece");
            piece.transform().SetPosition(Vec3(0, 0, 600.0f + p * 400.0f));
            for (int i = 0; i < 100 && made < kTotal; ++i) {
                const Vec3 at(lanes[i % 3], 10.0f * unit(rng), 4.0f * i);
                // Of 100 colliders 25 are boxes, 13 of them triggers and 12 solid, and 75 are
                // coins.
                if (i % 4 == 0)
                    box(piece, at, Vec3(20, 20, 20), i % 8 == 0);
                else
                    coin(piece, at);
            }
        }

        engine::GameObject& character = scene.CreateObject("Character");
        character.transform().SetPosition(Vec3(0, 1, 0));
        controller = &character.AddComponent<engine::CharacterController>();
        controller->SetCenter(Vec3(0, 25, 0));
        controller->SetHeight(25.0f);
        controller->SetRadius(5.0f);
        controller->SetStepOffset(3.0f);
        engine::GameObject& hit = scene.CreateObject("HitCollider", &character.transform());
        auto& hitCapsule = hit.AddComponent<engine::CapsuleCollider>();
        hitCapsule.SetCenter(Vec3(0, 25, 0));
        hitCapsule.SetHeight(25.0f);
        hitCapsule.SetRadius(5.0f);
        hitCapsule.SetTrigger(true);
        engine::GameObject& magnet = scene.CreateObject("CoinMagnet", &character.transform());
        auto& magnetSphere = magnet.AddComponent<engine::SphereCollider>();
        magnetSphere.SetRadius(20.0f);
        magnetSphere.SetTrigger(true);
        // Settle on the ground.
        for (int i = 0; i < 5; ++i) Frame(false);
    }
    // The scene is emptied while it and the physics world are still installed, and both pointers
    // are reset before the members go away.
    ~TrackWorld() {
        scene.Clear();
        engine::Scene::SetCurrent(nullptr);
        engine::Physics::SetInstance(nullptr);
    }

    /// One frame of the runner: a coin bobs, the runner moves forward under gravity, the pass runs.
    void Frame(bool forward = true) {
        ++frame_;
        // The ten coins take turns, so one collider moves per frame and each of them every tenth
        // frame.
        auto* bob = movingCoins_[static_cast<std::size_t>(frame_) % movingCoins_.size()];
        Vec3 p = bob->transform().localPosition();
        // Set from the base height of 8 and not added to the old value, so the coin stays between
        // 7 and 9 however long the run is.
        p.y = 8.0f + std::sin(static_cast<float>(frame_) * 0.1f);
        bob->transform().SetLocalPosition(p);
        engine::Transform& t = controller->transform();
        if (t.position().z > kLoop) t.SetPosition(Vec3(0, t.position().y, 0));
        // The fall is a fixed displacement of 200 / 3600, about 0.056 units a frame. No speed
        // builds up, so it just presses the runner onto the floor.
        controller->Move(Vec3(0, -200.0f * kDt * kDt, forward ? kSpeed * kDt : 0.0f));
        // Comes last so that the pass works on this frame's coin and runner positions.
        world.Step(scene, kDt);
    }

    engine::Physics world;
    // Declared after the physics world and therefore destroyed before it.
    engine::Scene scene;
    // Owned by the scene, so it is valid until the destructor clears that.
    engine::CharacterController* controller = nullptr;

private:
    std::vector<engine::SphereCollider*> movingCoins_;
    long frame_ = 0;
};

void BM_PhysicsFrame(benchmark::State& state) {
    TrackWorld track;
    for (auto _ : state) track.Frame();
    state.counters["colliders"] = static_cast<double>(track.world.colliderCount());
    state.counters["overlaps"] = static_cast<double>(track.world.overlapCount());
    state.counters["grounded"] = track.controller->isGrounded() ? 1 : 0;
}
BENCHMARK(BM_PhysicsFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Nothing moves between the steps, so this is the cost of a pass over a world at rest, to set
// against BM_PhysicsFrame.
void BM_PhysicsStepOnly(benchmark::State& state) {
    TrackWorld track;
    for (auto _ : state) track.world.Step(track.scene, kDt);
}
BENCHMARK(BM_PhysicsStepOnly)->Unit(benchmark::kMicrosecond);

// Repeats the wrap and the displacement of Frame, without the bobbing coin and without a physics
// step.
void BM_ControllerMoveOnly(benchmark::State& state) {
    TrackWorld track;
    engine::Transform& t = track.controller->transform();
    for (auto _ : state) {
        if (t.position().z > kLoop) t.SetPosition(Vec3(0, t.position().y, 0));
        track.controller->Move(Vec3(0, -200.0f * kDt * kDt, kSpeed * kDt));
    }
}
BENCHMARK(BM_ControllerMoveOnly)->Unit(benchmark::kMicrosecond);

void BM_RaycastDown(benchmark::State& state) {
    TrackWorld track;
    engine::RaycastHit hit;
    int hits = 0;
    // The ray starts 20 above the runner's position and is 40 long, so it ends 20 below and
    // crosses the floor's top about halfway.
    for (auto _ : state)
        hits += engine::Physics::Raycast(track.controller->transform().position() + Vec3(0, 20, 0), Vec3(0, -1, 0),
                                         40.0f, engine::LayerMask::kDefaultRaycastLayers, hit)
                    ? 1
                    : 0;
    benchmark::DoNotOptimize(hits);
}
BENCHMARK(BM_RaycastDown)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
