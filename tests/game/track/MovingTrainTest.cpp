/*
 * Moves the runner to chosen places along z, calls Update directly and compares the train's local
 * position under its anchor with the distance worked out by hand. The track-object hooks are fired
 * on the anchor and, where the renderers matter, on the train as well. Activated trains share the
 * list activeTrains, so the tests also check that deactivated and destroyed trains leave it.
 */
#include "game/track/MovingTrain.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/scene/GameObject.h"
#include "game/run/Character.h"
#include "game/track/TrackObject.h"
#include "tests/game/run/GameTestFixture.h"

namespace game {
namespace {

using testing::GameSceneTest;

// Puts the runner at the origin with no rotation, so its distance to an anchor is simply the
// anchor's z. This happens after the first frame, so nothing in that frame can shift it.
class MovingTrainTest : public GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        Frames(1);
        runner = game->GetCharacter();
        runner->transform().SetPosition({0, 0, 0});
        runner->transform().SetRotation(engine::Quat(1, 0, 0, 0));
    }
    /// A train anchor `ahead` in front of the runner (along +z) with a visible train.
    MovingTrain& Train(float ahead, MovingTrain::TrainType type = MovingTrain::TrainType::shield) {
        // The batch stays open until the function returns, so the type and count are set within
        // it; callers then read a collider whose size depends on the type.
        engine::SceneBatch batch(scene);
        engine::GameObject& anchor = scene.CreateObject("Anchor");
        anchor.transform().SetPosition({0, 0, ahead});
        auto& box = anchor.AddComponent<engine::BoxCollider>();
        box.SetSize({26, 33, 78});
        // A box 78 long centred at 39 starts at the anchor and reaches 78 beyond it.
        box.SetCenter({0, 16.5f, 39});
        engine::GameObject& carriage =
            engine::Primitives::CreateObject(scene, engine::PrimitiveType::Cube, "Carriage", nullptr, &anchor.transform());
        carriage.AddComponent<TrainRendererActivator>();
        MovingTrain& t = anchor.AddComponent<MovingTrain>();
        t.trainType = type;
        t.trainCount = 3;
        return t;
    }
    Character* runner = nullptr;
};

// The train is placed from the runner's distance to its anchor, so that both meet at the anchor.
TEST_F(MovingTrainTest, TheTrainClosesOnItsAnchorAsFastAsTheRunner) {
    MovingTrain& train = Train(500);
    ASSERT_NE(train.train, nullptr);
    EXPECT_FLOAT_EQ(train.train->localPosition().y, -200) << "parked until activated";
    auto* look = train.train->gameObject().GetComponent<engine::MeshRenderer>();
    EXPECT_FALSE(look->enabled()) << "its renderers are off until the track object is activated";
    TrackObject::On(train.gameObject()).Activate();
    TrackObject::On(train.train->gameObject()).Activate();
    EXPECT_TRUE(look->enabled());
    // The runner is 500 before the anchor, so the train stands 500 beyond it; with the runner at
    // 250 both are 250 away.
    EXPECT_NEAR(train.train->localPosition().z, 500, 1e-3f);
    runner->transform().SetPosition({0, 0, 250});
    train.Update();
    EXPECT_NEAR(train.train->localPosition().z, 250, 1e-3f);
    // Stopping short: with a stop distance of 100 it halts when the runner is 100 before the anchor.
    train.willStop = true;
    runner->transform().SetPosition({0, 0, 390});
    train.Update();
    // The runner has 110 left to the anchor, and less the stop distance of 100 that makes 10.
    EXPECT_NEAR(train.train->localPosition().z, 10, 1e-3f);
    runner->transform().SetPosition({0, 0, 400});
    train.Update();
    EXPECT_FALSE(train.enabled()) << "stopped";
    EXPECT_NEAR(train.train->localPosition().z, 10, 1e-3f) << "where it was last put";
    TrackObject::On(train.gameObject()).Deactivate();
    TrackObject::On(train.train->gameObject()).Deactivate();
    EXPECT_FALSE(look->enabled());
    // Parked at -100 after a run, not at the -200 from before the first activation.
    EXPECT_FLOAT_EQ(train.train->localPosition().y, -100);
    EXPECT_TRUE(std::find(MovingTrain::activeTrains.begin(), MovingTrain::activeTrains.end(), &train) ==
                MovingTrain::activeTrains.end());
}

TEST_F(MovingTrainTest, OnlyATrainOfTypeTrainShortensItsColliderToTheMeetingZone) {
    MovingTrain& shield = Train(300);
    EXPECT_FLOAT_EQ(shield.trainCollider->size().z, 78) << "a shield keeps the collider the scene set";
    MovingTrain& train = Train(300, MovingTrain::TrainType::train);
    EXPECT_FLOAT_EQ(train.trainCollider->size().z, 39);
    // The centre is (78 + 1) / 2 = 39.5, so the shortened box covers z from 20 to 59 of the
    // anchor's space instead of 0 to 78.
    EXPECT_FLOAT_EQ(train.trainCollider->center().z, (3 * 26 + 1) / 2.0f);
}

TEST_F(MovingTrainTest, AutopilotReachesTheTrainsWithin200AndADestroyedTrainLeavesTheList) {
    MovingTrain& near = Train(150);
    MovingTrain& far = Train(250);
    TrackObject::On(near.gameObject()).Activate();
    TrackObject::On(far.gameObject()).Activate();
    MovingTrain::ActivateAutoPilot();
    EXPECT_TRUE(near.autoPilot);
    EXPECT_FALSE(far.autoPilot);
    game->currentSpeed = 600;
    const float z = near.train->localPosition().z;
    near.Update();
    // A speed of 600 per second over a frame of 1/60 second makes a step of 10 towards the anchor.
    EXPECT_NEAR(near.train->localPosition().z, z - 10, 1e-3f) << "moves on by itself at the game's speed";
    scene.Destroy(far.gameObject());
    // The list is read only after a frame has passed, so that the destruction has taken effect.
    Frames(1);
    EXPECT_EQ(MovingTrain::activeTrains.size(), 1u);
    TrackObject::On(near.gameObject()).Deactivate();
    EXPECT_TRUE(MovingTrain::activeTrains.empty());
}

}  // namespace
}  // namespace game
