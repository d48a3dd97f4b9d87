// A seeded 10 km run of the autopilot collects power-ups of several kinds from the spawn points.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/input/Input.h"
#include "game/powerups/Pickups.h"
#include "game/profile/LoadScene.h"
#include "game/progression/Upgrades.h"
#include "game/run/Autopilot.h"
#include "game/run/Character.h"
#include "game/run/GameStats.h"
#include "tests/game/run/GameTestFixture.h"

namespace game {
namespace {

using testing::GameSceneTest;

TEST_F(GameSceneTest, TenKilometresOfAutopilotCollectPowerupsOfThreeKinds) {
    Upgrades::LoadFile();
    PlayerInfo::Instance().SetTutorialCompleted(true);
    Track::Instance()->tutorial = false;
    engine::Random::InitState(2);
    LoadScene::finished = true;
    // It never misjudges: one long run.
    engine::Input::SetSource(std::make_unique<Autopilot>(91, 0.0f));
    GameStats& stats = GameStats::Instance();
    const int before = PowerupPickups::Taken();
    // Shield, magnet, double score and sprint pickups: of the runs ended, and the most of the current one.
    int totals[4] = {0, 0, 0, 0}, best[4] = {0, 0, 0, 0};
    ASSERT_TRUE(RunsOfAtLeast(10000, [&](bool newRun) {
        if (newRun) {
            for (int k = 0; k < 4; ++k) {
                totals[k] += best[k];
                best[k] = 0;
            }
        }
        // The run's counters, kept before the next run's intro resets them.
        const int now[4] = {stats.shieldPickups(), stats.coinMagnetsPickups(), stats.doubleMultiplierPickups(),
                            stats.sprintPickups()};
        for (int k = 0; k < 4; ++k) best[k] = std::max(best[k], now[k]);
    }));
    int kindsTaken = 0;
    for (int k = 0; k < 4; ++k) kindsTaken += totals[k] + best[k] > 0 ? 1 : 0;
    EXPECT_GE(kindsTaken, 3) << "shields " << totals[0] + best[0] << ", magnets " << totals[1] + best[1]
                             << ", double scores " << totals[2] + best[2] << ", sprints " << totals[3] + best[3];
    EXPECT_GE(PowerupPickups::Taken() - before, 3);
    LoadScene::finished = false;
    Upgrades::upgrades.clear();
}

}  // namespace
}  // namespace game
