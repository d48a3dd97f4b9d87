#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/app/Application.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace tests {
namespace {

using engine::Vec3;

class PhysicsTriggerTest : public PhysicsTest {};

TEST_F(PhysicsTriggerTest, EnterAndExitReachBothObjectsOnce) {
    auto& zone = Box("Zone", Vec3(0, 0, 0), Vec3(2, 2, 2), true);
    auto& ball = Sphere("Ball", Vec3(5, 0, 0), 0.5f);
    auto& zoneRec = Recorder(zone);
    auto& ballRec = Recorder(ball);

    Step();
    EXPECT_TRUE(zoneRec.enters.empty());

    ball.transform().SetPosition(Vec3(1.2f, 0, 0));  // teleported into the zone
    Step();
    Step();
    ASSERT_EQ(zoneRec.enters.size(), 1u);
    ASSERT_EQ(ballRec.enters.size(), 1u);
    EXPECT_EQ(zoneRec.enters[0], &ball);
    EXPECT_EQ(ballRec.enters[0], &zone);
    EXPECT_EQ(world.overlapCount(), 1u);

    ball.transform().SetPosition(Vec3(1.6f, 0, 0));  // just touching the face: not overlapping
    Step();
    ASSERT_EQ(zoneRec.exits.size(), 1u);
    ASSERT_EQ(ballRec.exits.size(), 1u);
    EXPECT_EQ(zoneRec.exits[0], &ball);
    EXPECT_EQ(ballRec.exits[0], &zone);
    Step();
    EXPECT_EQ(zoneRec.exits.size(), 1u);
    EXPECT_EQ(world.overlapCount(), 0u);
}

TEST_F(PhysicsTriggerTest, PairsNeedATriggerOnEitherSide) {
    struct Case {
        bool firstTrigger, secondTrigger;
        std::size_t enters;
    };
    for (const Case& k : {Case{true, true, 1}, Case{true, false, 1}, Case{false, true, 1}, Case{false, false, 0}}) {
        scene.Clear();
        auto& a = Box("A", Vec3(0, 0, 0), Vec3(2, 2, 2), k.firstTrigger);
        auto& b = Sphere("B", Vec3(0.5f, 0, 0), 1.0f, k.secondTrigger);
        auto& ra = Recorder(a);
        auto& rb = Recorder(b);
        Step();
        EXPECT_EQ(ra.enters.size(), k.enters) << k.firstTrigger << k.secondTrigger;
        EXPECT_EQ(rb.enters.size(), k.enters) << k.firstTrigger << k.secondTrigger;
    }
}

// Every way of leaving the world while overlapping: no exit then, a new enter on coming back.
TEST_F(PhysicsTriggerTest, LeavingWhileOverlappingSendsNoExitAndReturningEntersAgain) {
    struct Case {
        const char* name;
        std::function<void(engine::Collider&, bool on)> toggle;
    };
    const Case cases[] = {
        {"disable collider", [](engine::Collider& c, bool on) { c.SetEnabled(on); }},
        {"deactivate object", [](engine::Collider& c, bool on) { c.gameObject().SetActive(on); }},
        {"deactivate parent", [](engine::Collider& c, bool on) { c.transform().parent()->gameObject().SetActive(on); }},
    };
    for (const Case& k : cases) {
        scene.Clear();
        auto& cave = Box("Cave", Vec3(0, 0, 0), Vec3(10, 10, 10), true);
        auto& caveRec = Recorder(cave);
        engine::GameObject& holder = Object("Holder", Vec3(0, 0, 0));
        auto& body = Object("Body", Vec3(1, 0, 0), &holder.transform()).AddComponent<engine::CapsuleCollider>();
        auto& bodyRec = body.gameObject().AddComponent<PhysicsRecorder>();
        Step();
        ASSERT_EQ(caveRec.enters.size(), 1u) << k.name;

        k.toggle(body, false);
        Step();
        EXPECT_TRUE(caveRec.exits.empty()) << k.name;
        EXPECT_TRUE(bodyRec.exits.empty()) << k.name;
        EXPECT_EQ(world.overlapCount(), 0u) << k.name;

        k.toggle(body, true);
        Step();
        EXPECT_EQ(caveRec.enters.size(), 2u) << k.name;
        EXPECT_EQ(bodyRec.enters.size(), 2u) << k.name;
        EXPECT_TRUE(caveRec.exits.empty()) << k.name;

        // Out of the volume for real: now the exit comes.
        body.transform().SetPosition(Vec3(20, 0, 0));
        Step();
        EXPECT_EQ(caveRec.exits.size(), 1u) << k.name;
    }
}

TEST_F(PhysicsTriggerTest, ADestroyedColliderSendsNoExit) {
    auto& zone = Box("Zone", Vec3(0, 0, 0), Vec3(4, 4, 4), true);
    auto& zoneRec = Recorder(zone);
    auto& coin = Sphere("Coin", Vec3(0, 0, 0), 0.5f, true);
    auto& gem = Sphere("Gem", Vec3(1, 0, 0), 0.5f, true);
    Step();
    ASSERT_EQ(zoneRec.enters.size(), 2u);
    scene.Destroy(coin.gameObject());
    scene.Destroy(static_cast<engine::Component&>(gem));
    scene.FlushDestroyed();
    Step();
    EXPECT_TRUE(zoneRec.exits.empty());
    EXPECT_EQ(world.overlapCount(), 0u);
    EXPECT_EQ(world.colliderCount(), 1u);
}

TEST_F(PhysicsTriggerTest, CallbacksMayChangeTheWorldWhileCallsAreDelivered) {
    auto& runner = Sphere("Runner", Vec3(0, 0, 0), 1.0f);
    auto& runnerRec = Recorder(runner);
    engine::Collider* zones[] = {&Box("First", Vec3(0.5f, 0, 0), Vec3(1, 1, 1), true),
                                 &Box("Second", Vec3(-0.5f, 0, 0), Vec3(1, 1, 1), true),
                                 &Box("Third", Vec3(0, 0.5f, 0), Vec3(1, 1, 1), true)};
    // The first zone the runner hears of moves itself away, switches the next zone off and forces the
    // last one out and in again (off and on at once): neither may be heard of in this pass.
    engine::Collider* heard = nullptr;
    engine::Collider* off = nullptr;
    engine::Collider* toggled = nullptr;
    runnerRec.onEnter = [&](engine::Collider& other) {
        if (heard) return;
        heard = &other;
        for (engine::Collider* z : zones) {
            if (z == heard) continue;
            if (!off) {
                off = z;
                z->SetEnabled(false);
            } else {
                toggled = z;
                z->SetEnabled(false);
                z->SetEnabled(true);
            }
        }
        other.transform().SetPosition(Vec3(50, 0, 0));
    };
    Step();
    ASSERT_EQ(runnerRec.enters.size(), 1u);
    EXPECT_EQ(runnerRec.enters[0], heard);

    Step();  // the moved zone leaves; the toggled one, back in the world, enters anew
    ASSERT_EQ(runnerRec.exits.size(), 1u);
    EXPECT_EQ(runnerRec.exits[0], heard);
    ASSERT_EQ(runnerRec.enters.size(), 2u);
    EXPECT_EQ(runnerRec.enters[1], toggled);

    off->SetEnabled(true);
    Step();
    ASSERT_EQ(runnerRec.enters.size(), 3u);
    EXPECT_EQ(runnerRec.enters[2], off);
}

TEST_F(PhysicsTriggerTest, ControllerMovesFindTriggersAtOnceButNotItsOwnParts) {
    auto& c = Controller(Vec3(0, 0, 0));
    auto& rec = Recorder(c);
    // The runner's own hit volume and magnet: one body with the controller, never paired with it.
    auto& hitVolume = Object("Hit", Vec3(0, 0, 0), &c.transform()).AddComponent<engine::CapsuleCollider>();
    hitVolume.SetTrigger(true);
    auto& hitRec = hitVolume.gameObject().AddComponent<PhysicsRecorder>();
    auto& magnet = Object("Magnet", Vec3(0, 0, 0), &c.transform()).AddComponent<engine::SphereCollider>();
    magnet.SetRadius(3.0f);
    magnet.SetTrigger(true);
    auto& pickup = Sphere("Pickup", Vec3(6, 0, 0), 0.5f, true);
    auto& pickupRec = Recorder(pickup);
    Step();
    EXPECT_TRUE(rec.enters.empty());
    EXPECT_TRUE(hitRec.enters.empty());

    c.Move(Vec3(5.8f, 0, 0));  // no Step: the controller and its parts are checked right after the move
    EXPECT_EQ(rec.enters.size(), 1u);
    EXPECT_EQ(hitRec.enters.size(), 1u);
    // The pickup hears of the controller, its hit volume and the magnet.
    EXPECT_EQ(pickupRec.enters.size(), 3u);
    EXPECT_TRUE(rec.hits.empty());
}

TEST_F(PhysicsTriggerTest, FollowsRotationAndScaleOfTheTransforms) {
    auto& zone = Box("Zone", Vec3(0, 0, 0), Vec3(4, 1, 1), true);
    auto& zoneRec = Recorder(zone);
    auto& probe = Sphere("Probe", Vec3(1.8f, 0, 0), 0.1f);
    Step();
    ASSERT_EQ(zoneRec.enters.size(), 1u);

    zone.transform().SetEulerAngles(Vec3(0, 90, 0));  // now long along z: the probe is outside
    Step();
    EXPECT_EQ(zoneRec.exits.size(), 1u);

    probe.transform().SetPosition(Vec3(0, 0, 1.8f));
    Step();
    EXPECT_EQ(zoneRec.enters.size(), 2u);

    // Scaled through a parent: a unit sphere grown to radius 3 reaches the far probe.
    engine::GameObject& parent = Object("Parent", Vec3(10, 0, 0));
    auto& grown = Object("Grown", Vec3(10, 0, 0), &parent.transform()).AddComponent<engine::SphereCollider>();
    grown.SetTrigger(true);
    grown.SetRadius(1.0f);
    auto& far = Sphere("Far", Vec3(12.5f, 0, 0), 0.1f);
    auto& farRec = Recorder(far);
    Step();
    EXPECT_TRUE(farRec.enters.empty());
    parent.transform().SetLocalScale(Vec3(3));
    Step();
    EXPECT_EQ(farRec.enters.size(), 1u);
}

TEST_F(PhysicsTriggerTest, TurningATriggerSolidEndsItsPairs) {
    auto& zone = Box("Zone", Vec3(0, 0, 0), Vec3(2, 2, 2), true);
    auto& zoneRec = Recorder(zone);
    Sphere("Ball", Vec3(0, 0, 0), 0.5f);
    Step();
    ASSERT_EQ(zoneRec.enters.size(), 1u);
    zone.SetTrigger(false);
    Step();
    EXPECT_EQ(zoneRec.exits.size(), 1u);
    zone.SetTrigger(true);
    Step();
    EXPECT_EQ(zoneRec.enters.size(), 2u);
}

TEST_F(PhysicsTriggerTest, TheFrameLoopStepsAnInstalledWorld) {
    engine::Physics::SetInstance(nullptr);
    engine::Application::Devices devices;
    auto owned = std::make_unique<engine::Physics>();
    engine::Physics& frameWorld = *owned;
    engine::Physics::SetInstance(&frameWorld);
    devices.physics = std::move(owned);
    engine::Application app(scene, std::move(devices));

    auto& zone = Box("Zone", Vec3(0, 0, 0), Vec3(2, 2, 2), true);
    auto& zoneRec = Recorder(zone);
    Sphere("Ball", Vec3(0.5f, 0, 0), 0.5f);
    app.RunFrame();
    EXPECT_EQ(zoneRec.enters.size(), 1u);
    scene.Clear();
    engine::Physics::SetInstance(&world);
}

// The layer pair table: a pickup layer meets only the collector layer, a parked layer meets nothing.
// Changes of the table or of an object's layer take effect at the next pass, for resting colliders too.
TEST_F(PhysicsTriggerTest, TheLayerPairTableDecidesWhichCollidersMeet) {
    constexpr int kCollector = 18, kPickup = 17, kParked = 19;
    struct ResetTable {
        ~ResetTable() { engine::Physics::ResetLayerCollisions(); }
    } reset;
    for (int layer = 0; layer < 32; ++layer) {
        if (layer != kCollector) engine::Physics::IgnoreLayerCollision(kPickup, layer);
        engine::Physics::IgnoreLayerCollision(kParked, layer);
    }
    EXPECT_TRUE(engine::Physics::GetIgnoreLayerCollision(kPickup, kPickup));
    EXPECT_FALSE(engine::Physics::GetIgnoreLayerCollision(kCollector, kPickup));
    EXPECT_TRUE(engine::Physics::GetIgnoreLayerCollision(0, kParked)) << "the table is symmetric";
    EXPECT_FALSE(engine::Physics::GetIgnoreLayerCollision(0, 40)) << "a layer out of range meets everything";

    auto& collector = Sphere("Collector", Vec3(0, 0, 0), 1.0f, true);
    collector.gameObject().SetLayer(kCollector);
    auto& body = Sphere("Body", Vec3(0, 0, 0), 1.0f, true);
    auto& a = Sphere("CoinA", Vec3(0.5f, 0, 0), 0.5f, true);
    auto& b = Sphere("CoinB", Vec3(0.5f, 0, 0), 0.5f, true);
    a.gameObject().SetLayer(kPickup);
    b.gameObject().SetLayer(kPickup);
    auto& collectorRec = Recorder(collector);
    auto& bodyRec = Recorder(body);
    auto& aRec = Recorder(a);
    Step();
    EXPECT_EQ(collectorRec.enters.size(), 3u) << "the collector meets both pickups and the body";
    ASSERT_EQ(aRec.enters.size(), 1u) << "a pickup meets neither the other pickup nor the body";
    EXPECT_EQ(aRec.enters[0], &collector);
    ASSERT_EQ(bodyRec.enters.size(), 1u);
    EXPECT_EQ(bodyRec.enters[0], &collector);

    // Parked where it lies: it leaves its pairs without moving; back on its layer, it enters again.
    a.gameObject().SetLayer(kParked);
    Step();
    EXPECT_EQ(aRec.exits.size(), 1u);
    EXPECT_EQ(world.overlapCount(), 2u);
    a.gameObject().SetLayer(kPickup);
    Step();
    EXPECT_EQ(aRec.enters.size(), 2u);

    // A solid on a layer the controller's layer does not meet does not stop its sweep.
    auto& wall = Box("Wall", Vec3(3, 0, 10), Vec3(1, 4, 4));
    wall.gameObject().SetLayer(kParked);
    auto& runner = Controller(Vec3(0, 0, 10));
    runner.Move(Vec3(6, 0, 0));
    EXPECT_NEAR(runner.transform().position().x, 6, 1e-3f);
    wall.gameObject().SetLayer(0);
    runner.Move(Vec3(-6, 0, 0));
    EXPECT_GT(runner.transform().position().x, 3) << "on a layer it meets, the wall stops it";

    engine::Physics::ResetLayerCollisions();
    Step();
    EXPECT_EQ(aRec.enters.size(), 4u) << "with the table cleared the pickups meet the body and each other";
}

// A pass looks only below the transforms that changed: a grandparent's move reaches the collider under
// it, and a second world that took changes in between makes the first look at every collider again.
TEST_F(PhysicsTriggerTest, MovesAreSeenBelowTheChangedTransformAndAcrossWorlds) {
    engine::GameObject& root = Object("Root", Vec3(0, 0, 0));
    engine::GameObject& middle = Object("Middle", Vec3(0, 0, 0), &root.transform());
    auto& zone = Object("Zone", Vec3(0, 0, 0), &middle.transform()).AddComponent<engine::BoxCollider>();
    zone.SetSize(Vec3(1));
    zone.SetTrigger(true);
    auto& zoneRec = Recorder(zone);
    Sphere("Ball", Vec3(5, 0, 0), 0.25f);
    Step();
    EXPECT_TRUE(zoneRec.enters.empty());
    root.transform().SetPosition(Vec3(5, 0, 0));
    Step();
    EXPECT_EQ(zoneRec.enters.size(), 1u);

    engine::Physics other;
    engine::Physics::SetInstance(&other);
    engine::GameObject& lone = Object("Lone", Vec3(50, 0, 0));
    lone.AddComponent<engine::SphereCollider>().SetTrigger(true);
    root.transform().SetPosition(Vec3(0, 0, 0));  // the other world takes this change
    other.Step(scene, 0.02f);
    engine::Physics::SetInstance(&world);
    Step();
    EXPECT_EQ(zoneRec.exits.size(), 1u);
    scene.Clear();
}

// A pass skips the parts of a moved tree that hold no collider (a model's bones): however a collider comes
// to lie deep below a moving root, next to such parts, the root's moves still carry it into a trigger.
TEST_F(PhysicsTriggerTest, CollidersDeepBelowAMovingRootFollowItHoweverTheyGotThere) {
    struct Case {
        const char* how;
        std::function<engine::Collider&(engine::Transform& bone)> place;
    };
    auto zoneAt = [&](engine::Transform* parent) -> engine::Collider& {
        auto& zone = Object("Zone", Vec3(0, 0, 0), parent).AddComponent<engine::BoxCollider>();
        zone.SetSize(Vec3(1));
        zone.SetTrigger(true);
        return zone;
    };
    for (const Case& c : {
             Case{"made there", [&](engine::Transform& bone) -> engine::Collider& { return zoneAt(&bone); }},
             Case{"moved there",
                  [&](engine::Transform& bone) -> engine::Collider& {
                      engine::Collider& zone = zoneAt(nullptr);
                      Step();
                      zone.transform().SetParent(&bone, false);
                      return zone;
                  }},
             Case{"its holder moved there",
                  [&](engine::Transform& bone) -> engine::Collider& {
                      engine::GameObject& holder = Object("Holder", Vec3(0, 0, 0));
                      engine::Collider& zone = zoneAt(&holder.transform());
                      Step();
                      holder.transform().SetParent(&bone, false);
                      return zone;
                  }},
         }) {
        engine::GameObject& root = Object("Root", Vec3(0, 0, 0));
        engine::GameObject& model = Object("Model", Vec3(0, 0, 0), &root.transform());
        for (int i = 0; i < 3; ++i) Object("Part", Vec3(0, 1, 0), &model.transform());
        engine::GameObject& bone = Object("Bone", Vec3(0, 0, 0), &model.transform());
        Sphere("Ball", Vec3(5, 0, 0), 0.25f);
        Step();
        PhysicsRecorder& rec = Recorder(c.place(bone.transform()));
        Step();
        EXPECT_TRUE(rec.enters.empty()) << c.how;
        model.transform().GetChild(0)->SetPosition(Vec3(0, 2, 0));  // a part with no collider moves
        Step();
        root.transform().SetPosition(Vec3(5, 0, 0));
        Step();
        EXPECT_EQ(rec.enters.size(), 1u) << c.how;
        root.transform().SetPosition(Vec3(0, 0, 0));
        Step();
        EXPECT_EQ(rec.exits.size(), 1u) << c.how;
        scene.Clear();
    }
}

}  // namespace
}  // namespace tests
