// The coin layouts and the coin pickup, in the game scene with its "Coin" pool and its runner.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/powerups/PickupParticles.h"
#include "game/profile/PlayerInfo.h"
#include "game/run/Character.h"
#include "game/run/GameStats.h"
#include "game/track/Coin.h"
#include "game/track/ObjJumpCurve.h"
#include "game/track/ObjLine.h"
#include "game/track/ObjPlaceholder.h"
#include "game/track/SpawnPool.h"
#include "game/track/TrackObject.h"
#include "tests/game/run/GameTestFixture.h"
#include "tests/support/LogCapture.h"

namespace game {
namespace {

using engine::Vec3;

// Looks the pool up again for every test and stops a test early when there is none, since the
// tests below read the pool without a check.
class CoinLayoutsTest : public testing::GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        pool = PoolManager::Pools.Find("Coin");
        ASSERT_NE(pool, nullptr);
    }
    template <class Layout>
    Layout& Make(Vec3 at) {
        // The object is placed before the component is added, so the layout already stands at its
        // position when it is created.
        engine::GameObject& o = scene.CreateObject("layout");
        o.transform().SetPosition(at);
        return o.AddComponent<Layout>();
    }
    SpawnPool* pool = nullptr;
};

TEST_F(CoinLayoutsTest, ALineTakesItsCoinsAlongItselfAndGivesThemAllBack) {
    ObjLine& line = Make<ObjLine>({30, 0, 500});
    // Taken before any coin is laid: the same number after Deactivate, with no coin active, shows
    // that the whole line went back to the waiting list.
    const int waiting = static_cast<int>(pool->despawned.size());
    TrackObject& hooks = TrackObject::On(line.gameObject());
    hooks.Activate();
    ASSERT_EQ(line.activeObjs.size(), 7u) << "0, 15, ... 90 with the defaults";
    for (std::size_t i = 0; i < line.activeObjs.size(); ++i) {
        EXPECT_EQ(line.activeObjs[i]->position(), Vec3(30, 0, 500 + 15.0f * static_cast<float>(i)));
        EXPECT_TRUE(line.activeObjs[i]->gameObject().GetComponent<Coin>()->canPickup);
    }
    hooks.Deactivate();
    EXPECT_TRUE(line.activeObjs.empty());
    EXPECT_EQ(static_cast<int>(pool->despawned.size()), waiting);
    EXPECT_EQ(pool->numberOfActiveObjs, 0);
    // With a spacing of 0, length / spacing has no usable value, so the count has to be settled
    // without that division.
    EXPECT_EQ(ObjLine::CountFor(100, 0), 1) << "no spacing: the first coin only";
}

TEST_F(CoinLayoutsTest, APlaceholderHoldsOneCoinAtItsPlace) {
    ObjPlaceholder& spot = Make<ObjPlaceholder>({-30, 12, 80});
    TrackObject::On(spot.gameObject()).Activate();
    ASSERT_NE(spot.obj, nullptr);
    EXPECT_EQ(spot.obj->position(), Vec3(-30, 12, 80));
    TrackObject::On(spot.gameObject()).Deactivate();
    // The pointer must be dropped with the coin, because the pool may hand the same coin to
    // another layout afterwards.
    EXPECT_EQ(spot.obj, nullptr);
    EXPECT_EQ(pool->numberOfActiveObjs, 0);
}

TEST_F(CoinLayoutsTest, AnArcFollowsTheJumpLaysOnceAndOneCoinStaysFinite) {
    // Set up before the first activation, so that the warning of the second one is caught.
    tests::LogCapture log;
    ObjJumpCurve& arc = Make<ObjJumpCurve>({0, 0, 1000});
    TrackObject& hooks = TrackObject::On(arc.gameObject());
    // The jump's length depends on the speed, so the expected apex and coin count are worked out
    // from it instead of being fixed numbers.
    const float length = arc.JumpLength(game->currentLevelSpeed);
    ASSERT_GT(length, 0);
    const Vec3 top = arc.CalcJumpCurve(0.5f);
    EXPECT_NEAR(top.y, arc.JumpHeight(), 1e-3f);
    EXPECT_NEAR(top.z, 1000 + length * 0.5f, 1e-2f);

    hooks.Activate();
    const std::size_t laid = arc.objs.size();
    // Rounding up counts the coin at the start: a length of 100 with a spacing of 15 would give 7
    // coins, at 0 to 90.
    EXPECT_EQ(static_cast<int>(laid), static_cast<int>(std::ceil(length / arc.objSpacing)));
    hooks.Activate();
    EXPECT_EQ(arc.objs.size(), laid) << "a second activation lays no second set";
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "CoinJumpCurve has been activate twice. "));
    hooks.Deactivate();
    hooks.Deactivate();
    EXPECT_EQ(arc.activation, 0) << "never below zero";
    EXPECT_EQ(pool->numberOfActiveObjs, 0);

    // A window of the arc holding one coin: re-laid at another speed, it stays at a finite place.
    arc.objSpacing = 1000;
    // With a single coin there is no gap between coins, so a ratio divided by the number of gaps
    // would divide by zero; the finite check below would catch that.
    arc.beginRatio = 0.4f;
    hooks.Activate();
    ASSERT_EQ(arc.objs.size(), 1u);
    arc.PositionObjs(game->currentLevelSpeed * 2);
    const Vec3 p = arc.objs[0]->transform().position();
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z)) << p.y;
    EXPECT_EQ(arc.activation, 1) << "laid again after being dropped";
}

TEST_F(CoinLayoutsTest, ACoinCountsOnceByLaneDoubledWhenDoubledAndInTheAirAboveTheRoadUnderTheRunner) {
    Character& runner = *game->GetCharacter();
    PickupParticles* effects = runner.gameObject().GetComponent<PickupParticles>();
    GameStats& stats = GameStats::Instance();
    // Lays a fresh coin, sets the road's height, the runner's height above it and the lane, and
    // then notifies the coin twice, so each use also checks that a repeated notice adds nothing.
    // The runner has to be placed before the notices, as the lane and air counts depend on where
    // it is.
    auto take = [&](float roadY, float above, int lane) {
        engine::Transform* t = pool->GetObj();
        TrackObject::On(t->gameObject()).Activate();
        Coin& coin = *t->gameObject().GetComponent<Coin>();
        runner.currentPosition.y = roadY;
        runner.transform().SetPosition({0, roadY + above, runner.transform().position().z});
        runner.trackIndex = lane;
        coin.NotifyPickup(effects);
        coin.NotifyPickup(effects);
        return &coin;
    };
    // The effects may have counted pickups already, so only the difference is compared at the end.
    const int before = effects->coinPickups();
    Coin* coin = take(0, 0, 0);
    EXPECT_FALSE(coin->canPickup);
    EXPECT_FALSE(coin->meshRenderer->enabled());
    EXPECT_EQ(stats.coins(), 1) << "a second notice in the same contact does nothing";
    EXPECT_EQ(stats.coinsCollectedOnLeftTrack(), 1);
    take(200, 5, 2);  // on a raised stretch, on its road: not in the air
    EXPECT_EQ(stats.coinsInAir(), 0);
    EXPECT_EQ(stats.coinsCollectedOnRightTrack(), 1);
    // Height is judged against the road, not against zero: 35 above a road at 200 counts as in the
    // air, while 5 above the same road did not.
    take(200, 35, 1);  // jumping high above it
    EXPECT_EQ(stats.coinsInAir(), 1);
    PlayerInfo::Instance().SetHasDoubleCoins(true);
    take(0, 0, 1);
    // The four coins add up as 1 + 1 + 1 + 2 = 5, while the centre lane gets 1 + 1 from the third
    // and fourth.
    EXPECT_EQ(stats.coins(), 5) << "the doubled coin counts two";
    EXPECT_EQ(stats.coinsCollectedOnCenterTrack(), 2) << "lanes count the coin's worth, not the doubling";
    EXPECT_EQ(effects->coinPickups() - before, 4);
}

// The pitch ladder: the same height in quick succession climbs the compress curve; height steps climb
// the ladder up to its top; the jump-height steps send it back to the first note.
TEST_F(CoinLayoutsTest, ThePitchLadderClimbsStopsAtItsTopAndRestartsOnJumpHeights) {
    PickupParticles& effects = *game->GetCharacter()->gameObject().GetComponent<PickupParticles>();
    engine::GameObject& o = scene.CreateObject("pickup");
    Coin& coin = o.AddComponent<Coin>();
    // Moves one and the same coin to a height and picks it up there, so the pitch depends on the
    // heights and the frames between calls and not on a change of coin.
    auto at = [&](float y) {
        o.transform().SetPosition({0, y, 0});
        effects.PickedupCoin(coin);
        return effects.lastCoinPitch();
    };
    effects.lastY = 0;
    // Twenty pickups rise from 0.3 to 6, more than the ladder needs, so the last ones show that it
    // holds at 16.
    for (int i = 1; i <= 20; ++i) {
        Frames(1);
        at(static_cast<float>(i) * 0.3f);  // coins a frame apart keep the first height as reference
    }
    EXPECT_EQ(effects.coinStairway, 16);
    // A factor of 2^(1/12) is one semitone, so the top note lies 28 semitones above a pitch of
    // 0.5, at about 2.52.
    EXPECT_NEAR(effects.lastCoinPitch(), 0.5f * std::pow(2.0f, 28.0f / 12.0f), 1e-4f) << "the top note";
    Frames(1);
    // Measured from lastY, so the step is 10 whichever height the earlier pickups left as the
    // reference.
    EXPECT_NEAR(at(effects.lastY + 10), 1.0f, 1e-4f) << "a step of 10 starts the ladder again";
    EXPECT_EQ(effects.coinStairway, 0);
}

}  // namespace
}  // namespace game
