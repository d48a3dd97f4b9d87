/*
 * Checks the life of pooled objects: made or taken from the waiting list by GetObj, parked far
 * below the track by Put, and thinned out by CleanUp down to the warm stock. MakePool sets up a
 * pool of coins, and the tests follow its despawned list and counters through these calls. The
 * last test covers the static registry that finds pools by name and has to lose them when their
 * scene is cleared.
 */
#include "game/track/SpawnPool.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "game/profile/Layers.h"
#include "game/track/Coin.h"
#include "game/track/TrackObject.h"
#include "game/track/TrackObjectTemplates.h"
#include "tests/game/track/TrackFixture.h"
#include "tests/support/LogCapture.h"

namespace game {
namespace {

using engine::Vec3;

class SpawnPoolTest : public testing::TrackTest {
protected:
    void SetUp() override { TrackObjectTemplates::RegisterAll(); }
    // Placed coins are made under the pool's object before the pool component is added. The batch
    // ends on return, after the fields are set: the warm stock appears only then, so it follows
    // warm and not the field's default.
    SpawnPool& MakePool(const std::string& name, int warm = 0, int placed = 0) {
        engine::SceneBatch batch(scene);
        engine::GameObject& o = scene.CreateObject(name + "Pool");
        for (int i = 0; i < placed; ++i) TrackObject::On(TrackObjectTemplates::BuildCoin(&o.transform()));
        SpawnPool& pool = o.AddComponent<SpawnPool>();
        pool.poolName = name;
        pool.objectTemplate = TrackObjectTemplates::kCoin;
        pool.warmStock = warm;
        return pool;
    }
};

TEST_F(SpawnPoolTest, FreshObjectsAreSpacedByTheCountOutAndReturnedOnesAreParkedActiveAndHeldOnce) {
    SpawnPool& pool = MakePool("Coin");
    engine::Transform* a = pool.GetObj();
    engine::Transform* b = pool.GetObj();
    engine::Transform* c = pool.GetObj();
    ASSERT_TRUE(a && b && c);
    // The third object is made while two are out, at 20 to the side for each: x is -40.
    EXPECT_EQ(c->position(), Vec3(-40, -10000, 0)) << "two out when it was made";
    EXPECT_EQ(pool.numberOfActiveObjs, 3);
    // The object leaves the pool's hierarchy and moves, as a coin in use would. Put has to bring
    // it back under the pool and change only its height: 5 becomes -10000, x and z stay.
    b->SetParent(nullptr, true);
    b->SetPosition({30, 5, 700});
    pool.Put(b);
    // The second Put must change nothing: the active count goes from 3 to 2, not 1, while the high
    // mark stays at 3.
    pool.Put(b);
    EXPECT_EQ(b->parent(), &pool.transform());
    EXPECT_EQ(b->position(), Vec3(30, -10000, 700));
    EXPECT_TRUE(b->gameObject().activeInHierarchy());
    EXPECT_EQ(pool.despawned.size(), 1u) << "given back twice, held once";
    EXPECT_EQ(pool.numberOfActiveObjs, 2);
    EXPECT_EQ(pool.numberOfActiveObjs_high, 3);
    EXPECT_FALSE(pool.HeldTwice(b));
    EXPECT_EQ(pool.GetObj(), b) << "the waiting one goes before a new one is made";
    EXPECT_EQ(pool.created(), 3);
}

TEST_F(SpawnPoolTest, PooledCollidersMeetNothingUntilHandedOut) {
    SpawnPool& pool = MakePool("Coin", 1);
    // With a warm stock of one this is the only coin waiting, so the GetObj below hands out this
    // same coin.
    engine::Transform* coin = pool.despawned.front();
    const engine::Collider* trigger = coin->gameObject().GetComponentInChildren<engine::Collider>(true);
    ASSERT_NE(trigger, nullptr);
    EXPECT_EQ(trigger->gameObject().layer(), Layers::Instance().Pooled);
    pool.GetObj();
    EXPECT_EQ(trigger->gameObject().layer(), Layers::Instance().Pickup);
    pool.Put(coin);
    EXPECT_EQ(trigger->gameObject().layer(), Layers::Instance().Pooled);
}

// Clean-up destroys from the back, one more than the setting per pass, and never the warm stock.
TEST_F(SpawnPoolTest, CleanUpTakesFromTheBackAndKeepsTheWarmStock) {
    struct Case {
        int warm, extra, left;
    };
    // A pass destroys up to five: 12 leaves 7, 4 leaves 0, and 8 + 12 leaves 15. Later passes take
    // that 15 to 10 and then 8, where the warm stock stops them.
    for (const Case& c : {Case{0, 12, 7}, Case{0, 4, 0}, Case{8, 12, 15}, Case{20, 0, 20}}) {
        // The pools stay in the scene together, so each needs its own name; the registry reports a
        // second one of the same name as an error.
        SpawnPool& pool = MakePool("Coin" + std::to_string(c.warm) + "_" + std::to_string(c.extra), c.warm);
        std::vector<engine::Transform*> out;
        // Taking everything out before giving it back puts the list in the order of out, so the
        // survivors can be compared index by index.
        for (int i = 0; i < c.warm + c.extra; ++i) out.push_back(pool.GetObj());
        pool.Put(out);
        pool.CleanUp();
        ASSERT_EQ(static_cast<int>(pool.despawned.size()), c.left) << c.warm << "+" << c.extra;
        for (int i = 0; i < c.left; ++i) EXPECT_EQ(pool.despawned[static_cast<std::size_t>(i)], out[static_cast<std::size_t>(i)]);
        for (int pass = 0; pass < 10; ++pass) pool.CleanUp();
        EXPECT_EQ(static_cast<int>(pool.despawned.size()), c.warm) << "drained to the warm stock, no further";
    }
}

TEST_F(SpawnPoolTest, ObjectsPlacedUnderThePoolGoFirstAndCountAsWarmStock) {
    // The eight coins raise the warm stock from 0 to 8 without counting as created. If they did
    // not count as warm stock, the clean-up pass would leave three.
    SpawnPool& pool = MakePool("Coin", 0, 8);
    EXPECT_EQ(pool.warmStock, 8);
    EXPECT_EQ(pool.created(), 0);
    Frame();  // the first clean-up pass runs when the pool is enabled
    EXPECT_EQ(pool.despawned.size(), 8u);
}

TEST_F(SpawnPoolTest, TheRegistryKeepsTheFirstOfANameAndAnswersAnUnknownNameWithNone) {
    tests::LogCapture log;
    SpawnPool& first = MakePool("Coin");
    MakePool("Coin");
    MakePool("Gem");
    EXPECT_EQ(PoolManager::Pools.Find("Coin"), &first);
    // This count comes before the lookup of "coin", which logs an error of its own.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "A pool with the name 'Coin' already exists."));
    EXPECT_EQ(PoolManager::Pools["coin"], nullptr) << "names are case-sensitive";
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "A Pool with the name 'coin' not found. \nPools=[Coin, Gem]"));
    scene.Clear();
    EXPECT_EQ(PoolManager::Pools.size(), 0u) << "pools leave with their scene";
}

}  // namespace
}  // namespace game
