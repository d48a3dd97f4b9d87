// The shield, the coin magnet, the double score and the daily letters in a seeded run on the cleared road.
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/powerups/CharacterAttachmentCollection.h"
#include "game/powerups/CoinMagnet.h"
#include "game/powerups/DailyLetterPickup.h"
#include "game/powerups/DoubleScoreMultiplier.h"
#include "game/powerups/PickupTemplates.h"
#include "game/powerups/Shield.h"
#include "game/presentation/CharacterModel.h"
#include "game/presentation/CharacterRendering.h"
#include "game/profile/Layers.h"
#include "game/run/Character.h"
#include "game/run/GameStats.h"
#include "game/track/Coin.h"
#include "game/track/TrackObject.h"
#include "game/track/TrackPiece.h"
#include "tests/game/run/GameTestFixture.h"

namespace game {
namespace {

// A powerup can be seen in three places: the attachment collection that runs it, the bubble on the
// character model and the timer list of the game stats. The helpers read each one, so a test can
// check that a powerup that ends is gone from all of them.
class WornPowerupsRunTest : public testing::CataloguedRunTest {
protected:
    CharacterAttachmentCollection& Worn() { return *game->Attachment(); }
    // Asks for active in the hierarchy, so a bubble under a switched-off parent counts as hidden.
    // A missing model or bubble also reads as false, which is why the tests first see it true
    // before they trust a false.
    bool BubbleShows() {
        const CharacterModel* model = CharacterRendering::Instance()->CharacterModel();
        return model && model->shield && model->shield->gameObject().activeInHierarchy();
    }
    // Gives the first timer of the kind, or null when none is listed, so a test that reads
    // timeLeft directly relies on the powerup being active. The pointer shares the live timer:
    // writing timeLeft through it shortens the powerup itself.
    std::shared_ptr<ActiveProp> TimerOf(PropType kind) {
        for (const auto& p : GameStats::Instance().GetActivePowerups())
            if (p->type == kind) return p;
        return nullptr;
    }
    /// Hay (an obstacle trigger) handed to the runner's rules.
    engine::BoxCollider& Hay() {
        engine::GameObject& o = scene.CreateObject("Hay");
        o.tag = "Stumble";
        o.SetLayer(Layers::Instance().HIT);
        // Far below the road, so the runner does not meet it while frames run; the tests hand the
        // collider to the runner themselves.
        o.transform().SetPosition({0, -3000, 0});
        auto& box = o.AddComponent<engine::BoxCollider>();
        box.SetTrigger(true);
        return box;
    }
};

TEST_F(WornPowerupsRunTest, AShieldTakesOneObstacleAndBreaks) {
    StartFromTheFrontScreen();
    int stumbles = 0;
    engine::Connection c = runner->OnStumble.Add(
        [&](Character::StumbleType, Character::StumbleHorizontalHit, Character::StumbleVerticalHit, std::string) { ++stumbles; });
    Worn().Add(*Shield::Instance());
    Frames(1);
    ASSERT_TRUE(Shield::Instance()->IsActive());
    EXPECT_TRUE(BubbleShows());
    ASSERT_NE(TimerOf(PropType::shield), nullptr);
    // One frame has run since the shield was added. At 60 frames a second that is about 0.017 s,
    // just inside the 0.02 tolerance.
    EXPECT_NEAR(TimerOf(PropType::shield)->timeLeft, PlayerInfo::Instance().GetPowerupDuration(PropType::shield), 0.02f);
    runner->OnCharacterColliderEnter(Hay());
    EXPECT_EQ(stumbles, 0) << "the shield took it";
    // The obstacle is absorbed within the call above; the shield's end is looked for a frame
    // later, in the collection, the bubble and the timer list alike.
    Frames(1);
    EXPECT_FALSE(Shield::Instance()->IsActive()) << "broken";
    EXPECT_FALSE(Worn().IsActive(*Shield::Instance()));
    EXPECT_FALSE(BubbleShows());
    EXPECT_EQ(TimerOf(PropType::shield), nullptr);
    // A second, newly made obstacle, so the stumble counted here cannot be confused with the first
    // hit.
    runner->OnCharacterColliderEnter(Hay());
    EXPECT_EQ(stumbles, 1) << "the next one is felt";
}

TEST_F(WornPowerupsRunTest, AReviveShieldLastsItsFixedTimeAndTheNextShieldItsOwn) {
    PlayerInfo& profile = PlayerInfo::Instance();
    // Raised tiers move the owned duration away from the fixed revive time. Were the two equal,
    // the last check could not tell a revive shield from an ordinary one, hence the assertion
    // below.
    for (int i = 0; i < 3; ++i) profile.IncreasePowerupTier(PropType::shield);
    const float owned = profile.GetPowerupDuration(PropType::shield);
    ASSERT_NE(owned, Shield::kReviveSeconds);
    // Steered round the corners for the ten seconds, on foot (a board would hold the shield's time still).
    auto pilot = std::make_unique<Autopilot>(5, 0.0f);
    pilot->ridesBoards = false;
    engine::Input::SetSource(std::move(pilot));
    ASSERT_TRUE(Until([&] { return Running(); }));
    Shield& shield = *Shield::Instance();
    // The flag is raised before the shield is added, and the timer read a frame later shows the
    // fixed time instead of the owned one.
    shield.Revive = true;
    Worn().Add(shield);
    Frames(1);
    EXPECT_NEAR(TimerOf(PropType::shield)->timeLeft, Shield::kReviveSeconds, 0.02f);
    // With the frame above this makes 541 frames, about 9.02 s, so the shield must still hold. The
    // 62 that follow bring it to 603, about 10.05 s, just past its end.
    Frames(60 * 9);
    EXPECT_TRUE(shield.IsActive());
    Frames(62);
    EXPECT_FALSE(shield.IsActive()) << "ran out after 10 s";
    // A revive shield that ends quietly (the menu) does not make the next one short.
    shield.Revive = true;
    Worn().Add(shield);
    Frames(1);
    UIScreenController::Instance()->GoToMainMenuFromGame();
    Frames(2);
    // Leaving for the menu has to lower the flag as well as end the shield; left up, it would give
    // the next shield the revive time.
    EXPECT_FALSE(shield.Revive);
    ASSERT_TRUE(Until([&] { return Running(); }));
    Worn().Add(shield);
    Frames(1);
    EXPECT_NEAR(TimerOf(PropType::shield)->timeLeft, owned, 0.02f);
}

TEST_F(WornPowerupsRunTest, LeavingForTheMenuWithAShieldLeavesTheNextRunWithout) {
    StartFromTheFrontScreen();
    // The second round starts in the run that the first one began at its end, so any powerup left
    // over from the first round would show.
    for (bool paused : {false, true}) {
        Worn().Add(*Shield::Instance());
        Worn().Add(*DoubleScoreMultiplier::Instance());
        Frames(1);
        ASSERT_TRUE(BubbleShows());
        // Paused as a jetpack or sprint pauses it: still gone after the menu.
        if (paused) Worn().PauseInFlypackMode();
        UIScreenController::Instance()->GoToMainMenuFromGame();
        Frames(2);
        EXPECT_EQ(Worn().activeCount(), 0u) << paused;
        EXPECT_FALSE(BubbleShows()) << paused;
        EXPECT_FALSE(PlayerInfo::Instance().doubleScore()) << paused;
        EXPECT_TRUE(GameStats::Instance().GetActivePowerups().empty()) << paused;
        // Starting again checks that nothing put away by the menu, paused or not, comes back with
        // the new run.
        StartFromTheFrontScreen();
        Frames(2);
        EXPECT_FALSE(Shield::Instance()->IsActive()) << paused;
        EXPECT_EQ(Worn().activeCount(), 0u) << paused;
    }
}

TEST_F(WornPowerupsRunTest, DoubleScoreDoublesTheMultiplierAndRestoresIt) {
    StartFromTheFrontScreen();
    PlayerInfo& profile = PlayerInfo::Instance();
    // Taken before the powerup is added, so the test holds for whatever multiplier the profile
    // starts with.
    const int before = profile.scoreMultiplier();
    Worn().Add(*DoubleScoreMultiplier::Instance());
    Frames(1);
    EXPECT_EQ(profile.scoreMultiplier(), 2 * before);
    // Cuts the live timer short rather than running the full duration: 0.05 s is three frames at
    // 60 a second, and the six below leave some to spare.
    TimerOf(PropType::doubleMultiplier)->timeLeft = 0.05f;
    Frames(6);
    EXPECT_EQ(profile.scoreMultiplier(), before);
    EXPECT_FALSE(Worn().IsActive(*DoubleScoreMultiplier::Instance()));
}

TEST(CoinMagnetRules, HeightBandsAndPullTimes) {
    struct Band {
        float runner, coin;
        bool pulled;
    };
    // The rows fit three bands: below 0, from 0 up to 70, and 70 or more. Runner 80 and coin 69.9
    // are only 10.1 apart but in different bands, so there is no pull; runner 10 and coin 69.9 are
    // 59.9 apart but share one.
    for (const Band& b : {Band{80, 69.9f, false}, Band{80, -1, false}, Band{80, 70, true}, Band{10, 69.9f, true},
                          Band{0, -0.1f, false}, Band{-5, -20, true}})
        EXPECT_EQ(CoinMagnet::SameHeightBand(b.runner, b.coin), b.pulled) << b.runner << " " << b.coin;
}

TEST_F(WornPowerupsRunTest, TheMagnetPullsCoinsFromTheLanesBesideTheRunner) {
    StartFromTheFrontScreen();
    CoinMagnet& magnet = *CoinMagnet::Instance();
    // At twice the lowest speed a coin 150 away comes in 0.5 s.
    game->currentSpeed = 2 * game->speed.min;
    EXPECT_NEAR(magnet.PullDuration(150), 0.5f, 1e-4f);
    // The runner keeps to the middle lane: coins of the side lanes come only by the magnet.
    std::vector<const Coin*> sideCoins;
    for (const TrackPiece* p : track->ActiveTrackPieces()) {
        std::vector<Coin*> coins;
        p->gameObject().GetComponentsInChildren(coins, false);
        for (const Coin* c : coins) {
            // Measured in the runner's own frame, so x is the distance to the side and z the
            // distance ahead. More than 20 to the side leaves out the runner's lane, and 40 to 400
            // ahead keeps coins still to come.
            const engine::Vec3 local = runner->transform().InverseTransformPoint(c->transform().position());
            if (c->canPickup && std::abs(local.x) > 20 && local.z > 40 && local.z < 400) sideCoins.push_back(c);
        }
    }
    Worn().Add(magnet);
    // The total is static and may already hold pulls from earlier, so only its growth is compared
    // with this run's own coin count.
    const int pulledBefore = CoinMagnet::pulledTotal;
    Frames(90);
    EXPECT_TRUE(magnet.IsActive());
    EXPECT_GT(CoinMagnet::pulledTotal, pulledBefore);
    EXPECT_EQ(GameStats::Instance().coinsCoinMagnet(), CoinMagnet::pulledTotal - pulledBefore);
    // The road may have no coins in the side lanes here; then the pull counter alone shows that
    // the magnet worked.
    if (!sideCoins.empty()) {
        int taken = 0;
        // Each of these coins could be picked up when it was listed, so one that no longer can be
        // has been taken.
        for (const Coin* c : sideCoins) taken += c->canPickup ? 0 : 1;
        EXPECT_GT(taken, 0) << "of " << sideCoins.size() << " coins in the side lanes";
    }
    // Lane 1 is the middle one. Had the runner changed lanes, the side coins might have been
    // collected on foot.
    EXPECT_EQ(runner->trackIndex, 1);
}

TEST_F(WornPowerupsRunTest, ATakenLetterIsRecordedAndThePickupsMoveToTheNextMissingLetter) {
    PlayerInfo& profile = PlayerInfo::Instance();
    profile.InitDailyWord("RUN", 3600);
    StartFromTheFrontScreen();
    engine::GameObject* a = PickupTemplates::Build(PropType::letters, nullptr);
    engine::GameObject* b = PickupTemplates::Build(PropType::letters, nullptr);
    ASSERT_TRUE(a && b);
    auto* first = a->GetComponent<DailyLetterPickup>();
    auto* second = b->GetComponent<DailyLetterPickup>();
    TrackObject::On(*a).Activate();
    TrackObject::On(*b).Activate();
    EXPECT_EQ(first->Letter(), U'R');
    EXPECT_EQ(second->Letter(), U'R');
    EXPECT_TRUE(first->canPickup);
    const auto& meshes = DailyLetterPickup::LetterMeshes();
    // The meshes are indexed from A, so R is entry 17 and U, checked later, entry 20.
    EXPECT_EQ(first->LetterMesh->mesh(), meshes['R' - 'A']);
    runner->NotifyPickup(first);
    // The mask follows the letters' places in the word: R is first in RUN, so index 0.
    EXPECT_TRUE(profile.dailyWordUnlockedMask()[0]);
    EXPECT_EQ(GameStats::Instance().letterPickups(), 1);
    EXPECT_EQ(second->Letter(), U'R') << "for two seconds the others still show it";
    // 125 frames are about 2.08 s, just past the two seconds for which the old letter stays.
    Frames(125);
    EXPECT_EQ(second->Letter(), U'U');
    EXPECT_EQ(second->LetterMesh->mesh(), meshes['U' - 'A']);
    // The word complete: no letter, nothing shows.
    profile.PickedupLetter(U'U');
    profile.PickedupLetter(U'N');
    // The last two letters went straight into the profile without a pickup being taken, so the
    // manager is told to refresh the pickups by hand.
    DailyLetterPickupManager::Instance().UpdateLetter();
    EXPECT_FALSE(second->HasDailyLetter());
    EXPECT_FALSE(second->LetterMesh->enabled());
}

}  // namespace
}  // namespace game
