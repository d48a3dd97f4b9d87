// A seeded 10 km autopilot run over the pieces with all their contents: the coins the runner takes are the
// coins the run counts, the pools never create objects after warm-up nor hold one twice, checkpoints keep
// real lanes and nothing on the track leaves the finite world.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "game/powerups/PickupParticles.h"
#include "game/profile/LoadScene.h"
#include "game/run/Autopilot.h"
#include "game/run/Character.h"
#include "game/run/GameStats.h"
#include "game/track/SpawnPool.h"
#include "game/track/TrackPiece.h"
#include "tests/game/run/GameTestFixture.h"

namespace game {
namespace {

using testing::GameSceneTest;

constexpr float kRunMetres = 10000;
/// Frames between the full walks over every transform and both pool lists (a frame-by-frame walk over
/// thousands of objects would make the test slow under the sanitizers).
constexpr int kWalkEvery = 120;

bool Finite(const engine::Vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

/// The first object below `root` (itself included) whose world position is not finite, or none.
const engine::Transform* NotFinite(const engine::Transform& root) {
    if (!Finite(root.position())) return &root;
    for (const engine::Transform* child : root.children())
        if (const engine::Transform* bad = NotFinite(*child)) return bad;
    return nullptr;
}

TEST_F(GameSceneTest, TenKilometresOfContentsKeepCoinsPoolsCheckpointsAndTransformsSound) {
    engine::Random::InitState(4242);
    LoadScene::finished = true;
    engine::Input::SetSource(std::make_unique<Autopilot>(91));
    Character* runner = game->GetCharacter();
    ASSERT_NE(runner, nullptr);
    const PickupParticles* effects = runner->gameObject().GetComponent<PickupParticles>();
    ASSERT_NE(effects, nullptr);
    SpawnPool* coins = PoolManager::Pools.Find("Coin");
    ASSERT_NE(coins, nullptr);
    const int warm = coins->created();
    ASSERT_GT(warm, 0);
    Track* track = Track::Instance();
    GameStats& stats = GameStats::Instance();

    const float goal = kRunMetres * game->distancePerMeter;
    float done = 0, runZ = 0;
    int pickupsAtStart = 0, runs = 0, checkedRuns = 0, highestOut = 0;
    bool wasRunning = false;
    auto checkCoins = [&](const char* when) {
        EXPECT_EQ(stats.coins(), effects->coinPickups() - pickupsAtStart) << when << " run " << runs;
        ++checkedRuns;
    };
    const int frameLimit = static_cast<int>(goal / 300.0f * 60.0f) * 3;
    for (int frame = 0; done + runZ < goal; ++frame) {
        ASSERT_LT(frame, frameLimit) << "the run stalled at " << done + runZ;
        const bool wasDead = game->isDead;
        app.RunFrame();
        if (game->isDead && !wasDead) checkCoins("at the death of");
        const bool running = game->GetCharacterState() == static_cast<CharacterState*>(game->GetRunning());
        if (running && !wasRunning) {
            // The intro has reset the run's counters: this run's coins count from here.
            if (runZ > 0 || runs == 0) ++runs;
            done += runZ;
            runZ = 0;
            pickupsAtStart = effects->coinPickups() - stats.coins();
        }
        wasRunning = running;
        if (running) runZ = std::max(runZ, runner->z);

        ASSERT_EQ(coins->created(), warm) << "a coin was created during play, frame " << frame;
        highestOut = std::max(highestOut, coins->numberOfActiveObjs);
        for (const TrackPiece* p : track->ActiveTrackPieces())
            for (const TrackPiece::TrackCheckPoint& cp : p->CheckPoints)
                ASSERT_TRUE(cp.TrackNumber >= 0 && cp.TrackNumber <= 2)
                    << "lane " << cp.TrackNumber << " on " << PieceTypeName(p->pieceType) << ", frame " << frame;
        if (frame % kWalkEvery != 0) continue;
        const std::set<const engine::Transform*> out(coins->spawned.begin(), coins->spawned.end());
        ASSERT_EQ(out.size(), coins->spawned.size()) << "handed out twice";
        const std::set<const engine::Transform*> waiting(coins->despawned.begin(), coins->despawned.end());
        ASSERT_EQ(waiting.size(), coins->despawned.size()) << "waiting twice";
        for (const engine::Transform* t : out) ASSERT_EQ(waiting.count(t), 0u) << "both handed out and waiting";
        // Every piece, laid or parked (the intro pieces among them), and every pooled coin.
        if (const engine::Transform* bad = NotFinite(track->transform())) FAIL() << bad->gameObject().name << ", frame " << frame;
        if (const engine::Transform* bad = NotFinite(coins->transform())) FAIL() << bad->gameObject().name << ", frame " << frame;
        ASSERT_TRUE(Finite(runner->transform().position()));
    }
    if (!game->isDead) checkCoins("at the end of");
    EXPECT_GT(effects->coinPickups(), 100) << "the road carries coins and the autopilot takes them";
    EXPECT_GT(highestOut, 50);
    EXPECT_GT(checkedRuns, 0);
    LoadScene::finished = false;
}

}  // namespace
}  // namespace game
