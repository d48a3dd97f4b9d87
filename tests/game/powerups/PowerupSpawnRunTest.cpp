// Power-ups on the road of a seeded run: where they first appear, and what they do when taken.
#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "game/powerups/Pickups.h"
#include "game/powerups/SpawnUpgrade.h"
#include "game/powerups/SpawnUpgradeManager.h"
#include "game/run/Character.h"
#include "game/track/TrackPiece.h"
#include "tests/game/run/GameTestFixture.h"

namespace game {
namespace {

class PowerupSpawnRunTest : public testing::CataloguedRunTest {
protected:
    /// A run played by an autopilot that never misjudges (it takes the corners), on the cleared road.
    void StartWithTheAutopilot(std::uint32_t seed = 5) {
        engine::Input::SetSource(std::make_unique<Autopilot>(seed, 0.0f));
        ASSERT_TRUE(Until([&] { return Running(); }));
    }
    /// The power-up pickups laid and collectable now, with their track distance.
    std::vector<std::pair<const IPickup*, float>> LaidPowerups() {
        std::vector<std::pair<const IPickup*, float>> out;
        for (const TrackPiece* p : track->ActiveTrackPieces()) {
            std::vector<SpawnUpgrade*> spawns;
            p->gameObject().GetComponentsInChildren(spawns, true);
            for (const SpawnUpgrade* s : spawns)
                for (engine::GameObject* c : {s->shield, s->magnetBooster, s->doubleScoreMultiplier, s->sprintPickup,
                                              s->gem, s->mysteryBox, s->dailyLetter}) {
                    if (!c || !c->activeInHierarchy()) continue;
                    const IPickup* pickup = c->GetComponent<IPickup>();
                    if (pickup && pickup->canPickup) out.emplace_back(pickup, track->GetDistanceSinceCharacterOrigin(c->transform().position()));
                }
        }
        return out;
    }
};

TEST_F(PowerupSpawnRunTest, TheFirstPowerupIsLaidOnlyOnceTheRunnerHasGoneTheGap) {
    StartWithTheAutopilot();
    const float gap = SpawnUpgradeManager::kSpawnGap;
    bool seen = false;
    for (int frame = 0; frame < 60 * 60 && !seen; ++frame) {
        Frames(1);
        const auto laid = LaidPowerups();
        if (runner->z <= gap) {
            ASSERT_TRUE(laid.empty()) << "a power-up before the gap, runner at " << runner->z;
            continue;
        }
        seen = !laid.empty();
    }
    EXPECT_TRUE(seen) << "no power-up laid past the gap";
    // Laid to be taken: its trigger open, on the road ahead at the runner's height.
    const auto laid = LaidPowerups();
    ASSERT_FALSE(laid.empty());
    const IPickup& first = *laid.front().first;
    ASSERT_NE(first.pickupCollider, nullptr);
    EXPECT_TRUE(first.pickupCollider->enabled());
    EXPECT_TRUE(first.visualRoot && first.visualRoot->activeInHierarchy());
    const engine::Vec3 local = runner->transform().InverseTransformPoint(first.transform().position());
    EXPECT_GT(local.z, 0);
    // The road's height under the runner: a flight may be under way.
    EXPECT_NEAR(first.transform().position().y - runner->CurrentPosition().y, 0, 40);
}

}  // namespace
}  // namespace game
