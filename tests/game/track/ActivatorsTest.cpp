// The passive and moving parts of the track: gears, tunnels' checkpoint lanes, moving coins and trigger
// zones.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderComponent.h"
#include "engine/scene/GameObject.h"
#include "game/run/Character.h"
#include "game/run/OnTriggerObject.h"
#include "game/track/GearsAnimation.h"
#include "game/track/MovingCoin.h"
#include "game/track/TrackObject.h"
#include "game/track/TriggerZones.h"
#include "game/track/Tunnel.h"
#include "tests/game/run/GameTestFixture.h"
#include "tests/game/track/TrackFixture.h"

namespace game {
namespace {

using engine::Vec3;

// Most tests need only one empty track to hang pieces and objects on; the two that need a runner
// and a running game use the other fixture further down.
class ActivatorsTest : public testing::TrackTest {
protected:
    void SetUp() override {
        UseDefaultCatalogue();
        MakeTrack(false);
    }
};

TEST_F(ActivatorsTest, AGearReachesItsFinishPhaseWhenTheRunnerIsLevelAndStaysFiniteAtRest) {
    engine::GameObject& o = scene.CreateObject("gear");
    GearsAnimation& gear = o.AddComponent<GearsAnimation>();
    gear.finishTime = 0.5f;
    gear.tRatio = 2;
    struct Case {
        float d, speed, phase;
    };
    // The phase is the fraction part of finishTime - d / speed / tRatio. At 15 units and speed 30
    // the runner is 0.5 s away: 0.5 - 0.25 = 0.25. At 60 units it is 0.5 - 1 = -0.5, which wraps
    // to 0.5, and at -30 it is 0.5 + 0.5 = 1, which wraps to 0.
    for (const Case& c : {Case{0, 30, 0.5f}, Case{60, 30, 0.5f}, Case{30, 30, 0.0f}, Case{15, 30, 0.25f}, Case{-30, 30, 0.0f}})
        EXPECT_NEAR(gear.PhaseFor(c.d, c.speed), c.phase, 1e-5f) << c.d;
    gear.curTime = 0.25f;
    // Each of these speeds would make the division infinite or not a number. NaN is in the list
    // because it does not compare equal to zero, so a plain test for zero lets it through.
    for (float speed : {0.0f, -0.0f, NAN})
        EXPECT_EQ(gear.PhaseFor(40, speed), 0.25f) << "standing still: the pose holds";
    // A rotation about Y changes the yaw only.
    gear.curve = engine::AnimationCurve({{0, 0, 360, 360}, {1, 360, 360, 360}});
    // The curve is a straight line from 0 to 360 degrees, so the held phase of 0.25 becomes 90
    // degrees.
    gear.vRatio = 1;
    gear.type = GearsAnimation::AnimationType::Rotation;
    gear.axis = CalcCircularPoint::Axis::Y;
    gear.SetValue();
    const Vec3 e = o.transform().localEulerAngles();
    EXPECT_NEAR(e.x, 0, 1e-3f);
    EXPECT_NEAR(e.z, 0, 1e-3f);
    // Folds the angle into 0 to 360, as the same turn may be read back as -270.
    EXPECT_NEAR(std::fmod(e.y + 360, 360), 90, 1e-2f);
}

// A gear is posed only when a view could see the ball it reports, so that ball must hold the bounds of
// every part in every phase, parts off the centre and turned ones included.
TEST_F(ActivatorsTest, AGearsSightBallHoldsItsPartsInEveryPhase) {
    engine::GameObject& o = scene.CreateObject("gear");
    // Away from the origin, so a ball given in local instead of world space would fail.
    o.transform().SetPosition({-57, 30, 40});
    struct Part {
        Vec3 at, size, euler;
    };
    // One part on the axle, one off it and one both off it and tilted. The outer two swing round
    // the X axis, and the tilted one has world bounds larger than its size.
    for (const Part& p : {Part{{0, 0, 0}, {4, 5, 5}, {0, 0, 0}}, Part{{0, 8.5f, 0}, {3, 3.5f, 3.5f}, {0, 0, 0}},
                          Part{{0, 6, 6}, {3, 3.5f, 3.5f}, {45, 0, 0}}}) {
        auto& part = engine::Primitives::CreateObject(scene, engine::PrimitiveType::Cube, "part");
        part.transform().SetParent(&o.transform(), false);
        part.transform().SetLocalPosition(p.at);
        part.transform().SetLocalScale(p.size);
        part.transform().SetLocalEulerAngles(p.euler);
    }
    GearsAnimation& gear = o.AddComponent<GearsAnimation>();
    gear.curve = engine::AnimationCurve({{0, 0, 360, 360}, {1, 360, 360, 360}});
    gear.axis = CalcCircularPoint::Axis::X;
    // The ball is taken once, before the gear is posed, and must then hold for every phase.
    const engine::PosedInSight::Ball ball = gear.SightBall();
    // Part bounds are boxes along the world axes, so they are compared with the box around the
    // ball.
    const engine::Bounds box{ball.centre - Vec3(ball.radius), ball.centre + Vec3(ball.radius)};
    std::vector<engine::RenderComponent*> parts;
    o.GetComponentsInChildren<engine::RenderComponent>(parts);
    ASSERT_EQ(parts.size(), 3u);
    // 32 steps over a full turn, 11.25 degrees apart.
    for (int step = 0; step < 32; ++step) {
        gear.curTime = static_cast<float>(step) / 32;
        gear.SetValue();
        for (const engine::RenderComponent* r : parts) {
            const engine::Bounds b = r->bounds();
            EXPECT_TRUE(box.Contains(b.min) && box.Contains(b.max)) << "phase " << gear.curTime;
        }
    }
    // The layers are a bit mask: the bit of the gear's own layer and no other.
    EXPECT_EQ(ball.layers, 1u << o.layer());
}

TEST_F(ActivatorsTest, ATunnelSetsTheFirstCheckpointsLaneForTheRebuiltListAndSkipsAPieceWithout) {
    struct Case {
        int id, want;  // want -1: unchanged
    };
    // Ids and lanes do not match one to one: 1 gives lane 2, 2 gives lane 1, and both 0 and 3 give
    // lane 0. An id outside these, such as 7, leaves the checkpoint alone.
    for (const Case& c : {Case{0, 0}, Case{1, 2}, Case{2, 1}, Case{3, 0}, Case{7, -1}}) {
        TunnelActivator* tunnel = nullptr;
        TrackPiece& piece = AddPathPiece(PieceType::ZForestStaight, {}, 40, [&](engine::GameObject& o) {
            tunnel = &scene.CreateObject("tunnel", &o.transform()).AddComponent<TunnelActivator>();
        });
        tunnel->id = c.id;
        // Both checkpoints start in lane 1, which is also what id 2 asks for. The lane number
        // alone cannot tell that case from "unchanged"; the stored optional checked below can.
        piece.CheckPoints = {{1, 10}, {1, 30}};
        TrackObject::On(tunnel->gameObject()).Activate();
        EXPECT_EQ(piece.CheckPoints[0].TrackNumber, c.want < 0 ? 1 : c.want) << "id " << c.id;
        EXPECT_EQ(piece.CheckPoints[1].TrackNumber, 1);
        EXPECT_EQ(piece.tunnelCheckPointLane.has_value(), c.want >= 0);
        piece.CheckPoints.clear();
        TrackObject::On(tunnel->gameObject()).Activate();  // no checkpoints: nothing to index
        EXPECT_TRUE(piece.CheckPoints.empty());
    }
}

TEST_F(ActivatorsTest, ATunnelsHeightFollowsItsSlope) {
    Tunnel* made = nullptr;
    {
        engine::SceneBatch batch(scene);  // wakes once its ends are set
        engine::GameObject& o = scene.CreateObject("tunnel");
        engine::GameObject& start = scene.CreateObject("start", &o.transform());
        engine::GameObject& end = scene.CreateObject("end", &o.transform());
        start.transform().SetPosition({0, 0, 100});
        end.transform().SetPosition({0, 20, 200});
        made = &o.AddComponent<Tunnel>();
        made->start = &start.transform();
        made->end = &end.transform();
    }
    Tunnel& tunnel = *made;
    // Length is the gap along z, 200 - 100. The rise of 20 over it gives a slope of 0.2.
    EXPECT_FLOAT_EQ(tunnel.tunnelLength, 100);
    // The argument is the distance into the tunnel, not a world z: 50 in gives 50 * 0.2 = 10,
    // whereas world z 50 lies before the start.
    EXPECT_FLOAT_EQ(tunnel.GetYFromZ(50), 10);
    EXPECT_FLOAT_EQ(tunnel.GetYFromZ(150), 20) << "past its length: the end's height";
    EXPECT_FLOAT_EQ(tunnel.GetDeltaY(10), 2);
}

using GameTrackTest = testing::GameSceneTest;

// Turned a quarter to the right, a moving coin's anchor looks along world +x: the coins come along that
// axis and the distance is measured along it, as after a corner.
TEST_F(GameTrackTest, MovingCoinsComeAlongTheirAnchorsAxisAndMeetTheRunnerAtTheAnchor) {
    Character& runner = *game->GetCharacter();
    runner.transform().SetPosition({0, 0, 0});
    engine::GameObject& anchor = scene.CreateObject("MovingCoins");
    scene.CreateObject("Coins", &anchor.transform());
    anchor.transform().SetPosition({500, 0, 40});
    // This turn maps the anchor's local +z to world +x, so a distance measured along world z would
    // give 40 here instead of 500.
    anchor.transform().SetEulerAngles({0, 90, 0});
    MovingCoin& mover = anchor.AddComponent<MovingCoin>();
    TrackObject::On(anchor).Activate();
    // The coins' local z equals the distance the runner still has to the anchor, 500 - 0 along x.
    // The sideways gap of 40 does not count.
    EXPECT_NEAR(mover.coin->localPosition().z, 500, 1e-3f);
    runner.transform().SetPosition({250, 0, 0});
    mover.Update();
    // Halfway there the distance is 250, which puts the coins at 500 + 250 = 750 in the world.
    // They close in as fast as the runner does and reach the anchor together with him.
    EXPECT_NEAR(mover.coin->localPosition().z, 250, 1e-3f);
    EXPECT_NEAR(mover.coin->position().x, 750, 1e-2f) << "coming along +x";
    EXPECT_NEAR(mover.coin->position().z, 40, 1e-2f);
    TrackObject::On(anchor).Deactivate();
    EXPECT_FALSE(mover.enabled());
    // The list of active coins is static, so a coin left in it would outlast its track piece.
    EXPECT_TRUE(MovingCoin::activecoins.empty());
}

TEST_F(GameTrackTest, AZoneIsPlacedByTheSpeedAndOnlyTheRunnerStartsItsClip) {
    // Declared outside the batch because the objects wake only when its scope ends, and the checks
    // need them after that.
    engine::GameObject* cart = nullptr;
    engine::GameObject* zoneObject = nullptr;
    engine::Animation* clipPlayer = nullptr;
    EvnetOrAnimationTrigger* made = nullptr;
    {
        engine::SceneBatch batch(scene);  // the trigger wakes with its pair set
        cart = &scene.CreateObject("cart");
        zoneObject = &scene.CreateObject("Zone", &cart->transform());
        zoneObject->transform().SetLocalPosition({0, 30, -10});
        zoneObject->AddComponent<engine::BoxCollider>().SetTrigger(true);
        OnTriggerObject& relay = zoneObject->AddComponent<OnTriggerObject>();
        clipPlayer = &cart->AddComponent<engine::Animation>();
        // Otherwise the clip could start by itself, and a playing animation would say nothing
        // about the trigger.
        clipPlayer->playAutomatically = false;
        auto clip = std::make_shared<engine::AnimationClip>("Roll");
        clip->AddPositionKey("", 0, {0, 0, 0});
        clip->AddPositionKey("", 1, {0, 0, 10});
        clipPlayer->AddClip(clip, "Roll");
        made = &cart->AddComponent<EvnetOrAnimationTrigger>();
        EvnetOrAnimationTrigger::TriggerPair pair;
        pair.triggerObject = &relay;
        pair.anim = clipPlayer;
        pair.animClip = "Roll";
        made->pairs.push_back(std::move(pair));
    }
    engine::GameObject& o = *cart;
    engine::GameObject& zone = *zoneObject;
    engine::Animation& anim = *clipPlayer;
    EvnetOrAnimationTrigger& trigger = *made;
    // Twice the lowest speed is the n = 2 of the check below. The zone moves back as speed grows,
    // so a faster runner sets off the clip from further away.
    game->currentSpeed = 2 * game->speed.min;
    TrackObject::On(o).Activate();
    EXPECT_NEAR(zone.transform().localPosition().z, -2 * game->speed.min, 1e-3f) << "1 s clip, 0.5 s delay, n = 2";
    EXPECT_FALSE(anim.isPlaying());
    engine::GameObject& stranger = scene.CreateObject("stranger");
    stranger.tag = "Untagged";
    // The zone handler is called directly, without moving bodies through the physics. The two
    // visitors differ in their tag, which decides whether the clip starts.
    trigger.OnEnterZone(trigger.pairs[0], stranger.AddComponent<engine::BoxCollider>());
    EXPECT_FALSE(anim.isPlaying());
    engine::GameObject& player = scene.CreateObject("player");
    player.tag = "Player";
    trigger.OnEnterZone(trigger.pairs[0], player.AddComponent<engine::BoxCollider>());
    EXPECT_TRUE(anim.isPlaying());
    TrackObject::On(o).Deactivate();
    // Deactivating also stops a clip in mid-play.
    EXPECT_FALSE(anim.isPlaying());
}

}  // namespace
}  // namespace game
