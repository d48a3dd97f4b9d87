// The power-up spawning's draw: weights in 64 bits, ties, the gap, each kind's minimum distance, the
// sprint in tunnels and the letters of the daily word.
#include <gtest/gtest.h>

#include <limits>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/powerups/SpawnUpgrade.h"
#include "game/powerups/SpawnUpgradeManager.h"
#include "game/profile/PlayerInfo.h"
#include "tests/game/run/GameTestFixture.h"

namespace game {
namespace {

TEST(SpawnUpgradeChooseTest, RunningSumsTable) {
    const std::int32_t big = SpawnUpgradeManager::kDueLetterWeight;
    struct Case {
        std::vector<std::int32_t> weights;
        std::uint64_t r;
        int chosen;
    };
    const std::vector<Case> cases{
        {{0, 5, 5, 0}, 5, 1},
        {{0, 5, 5, 0}, 6, 2},
        {{0, 5, 5, 0}, 10, 2},
        {{0, 0, 0}, 1, -1},
        {{3, 0, 2}, 4, 2},  // a zero weight right after the chosen kind is never picked
        // Past 32 bits: the letter and large weights together still draw every kind.
        {{big, big, 7}, 2ull * big + 7, 2},
        {{big, big, 7}, 2ull * big, 1},
        {{std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::max()},
         std::uint64_t{std::numeric_limits<std::int32_t>::max()} + 1, 1},
    };
    for (const Case& c : cases) EXPECT_EQ(SpawnUpgradeManager::Choose(c.weights, c.r), c.chosen) << c.r;
}

class SpawnUpgradeManagerTest : public testing::CataloguedRunTest {
protected:
    void SetUp() override {
        CataloguedRunTest::SetUp();
        engine::GameObject& o = scene.CreateObject("SpawnPoint");
        spawn = &o.AddComponent<SpawnUpgrade>();
        for (engine::GameObject** c : {&spawn->dailyLetter, &spawn->doubleScoreMultiplier, &spawn->sprintPickup,
                                       &spawn->shield, &spawn->magnetBooster, &spawn->mysteryBox, &spawn->gem})
            *c = &scene.CreateObject("Candidate", &o.transform());
        manager = &SpawnUpgradeManager::Instance();
        manager->runnerZ = [this] { return runnerZ; };
        manager->Restart();
    }
    /// The kind the spawn point at z shows (none when emptied), with the runner at `at`.
    PropType Draw(float z, float at) {
        runnerZ = at;
        std::vector<engine::GameObject*> visit;
        manager->PerformSelection(*spawn, z, visit);
        EXPECT_LE(visit.size(), 1u);
        return manager->lastChosen;
    }
    void OnlyWeight(PropType kind, std::int32_t w) {
        for (auto& t : manager->pickups) t.spawnProbability = t.kind == kind ? w : 0;
    }
    SpawnUpgrade* spawn = nullptr;
    SpawnUpgradeManager* manager = nullptr;
    float runnerZ = 0;
};

TEST_F(SpawnUpgradeManagerTest, TheGapAndEachKindsMinimumDistanceSpaceThePowerupsOut) {
    const float gap = SpawnUpgradeManager::kSpawnGap;
    // Inside a tunnel, so that the sprint's weight stays as set.
    spawn->outTunnel = false;
    OnlyWeight(PropType::shield, 10);
    EXPECT_EQ(Draw(gap + 500, gap), PropType::_notset) << "not before the runner has gone the gap";
    const PropType first = Draw(gap + 500, gap + 1);
    ASSERT_EQ(first, PropType::shield);
    EXPECT_EQ(SpawnUpgradeManager::NewSpawmZ, gap + 1);
    EXPECT_EQ(Draw(gap + 900, 2 * gap), PropType::_notset) << "the gap counts from the last one placed";
    // It waits its minimum distance past where it was placed.
    const float minimum = manager->Kind(first).spawnDistanceMin;
    ASSERT_GT(minimum, 0) << "the shipped catalogue gives every spawned kind a minimum";
    EXPECT_EQ(Draw(gap + 500 + minimum, 3 * gap), PropType::_notset);
    EXPECT_EQ(Draw(gap + 501 + minimum, 3 * gap), first);
    // Every weight 0 and no letter due: every candidate is switched off.
    OnlyWeight(first, 0);
    EXPECT_EQ(Draw(1e6f, 10 * gap), PropType::_notset);
    for (engine::Transform* c : spawn->transform().children()) EXPECT_FALSE(c->gameObject().activeSelf());
    // A new run: every kind eligible again, the gap from the start.
    manager->Restart();
    EXPECT_EQ(SpawnUpgradeManager::NewSpawmZ, 0);
}

TEST_F(SpawnUpgradeManagerTest, NoSprintInTunnelsTheLettersComeFirstWhileDue) {
    const float gap = SpawnUpgradeManager::kSpawnGap;
    OnlyWeight(PropType::sprint, 10);
    spawn->outTunnel = false;
    EXPECT_EQ(Draw(100, gap + 1), PropType::_notset) << "inside a tunnel";
    spawn->outTunnel = true;
    EXPECT_EQ(Draw(100, gap + 1), PropType::sprint) << "the catalogue's weight comes back outside";

    PlayerInfo::Instance().InitDailyWord("RUN", 3600);
    for (auto& t : manager->pickups) t.spawnProbability = 500;
    // The letter's minimum distance is 0: only the gap parts two letters.
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(Draw(1000.0f * static_cast<float>(i), static_cast<float>(i + 1) * (gap + 1)), PropType::letters);
    // The word's time ran out: no more letters.
    PlayerInfo::Instance().InitDailyWord("RUN", -10);
    EXPECT_NE(Draw(9000, 10 * gap), PropType::letters);
    EXPECT_EQ(PlayerInfo::Instance().GetNewDailyLetter(), U'R') << "the word itself stays";
}

}  // namespace
}  // namespace game
