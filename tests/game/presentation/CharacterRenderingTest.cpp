#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/render/Material.h"
#include "engine/render/RenderComponent.h"
#include "engine/scene/GameObject.h"
#include "game/powerups/Flypack.h"
#include "game/powerups/Sprint.h"
#include "game/powerups/TramcarRendering.h"
#include "game/presentation/CharacterClips.h"
#include "game/run/Revive.h"
#include "tests/game/presentation/PresentationFixture.h"

namespace game::testing {
namespace {

class CharacterRenderingTest : public PresentationTest {};

// A lane change in the middle of a roll keeps the runner down for the roll's whole length (the clip on
// show is not what decides it).
TEST_F(CharacterRenderingTest, ALaneChangeDuringARollKeepsTheRunnerRolling) {
    runner->Roll();
    ASSERT_TRUE(runner->IsRolling);
    Seconds(0.15f);
    runner->NotifyOnChangeTrack(Character::OnChangeTrackDirection::Left);
    Seconds(0.2f);
    EXPECT_TRUE(runner->IsRolling);
    EXPECT_EQ(Showing(), "roll");
    Seconds(rendering->rollDuration());
    EXPECT_FALSE(runner->IsRolling);
    EXPECT_FALSE(rendering->isRolling);
}

// A revive ends every routine of the rendering, so it ends what they hold too: a roll cut short must not
// keep the runner's hang time away, and a sprint's flash must not stay on the model.
TEST_F(CharacterRenderingTest, AReviveEndsTheRollAndTheFlash) {
    runner->Roll();
    rendering->OnSprintStart();
    Seconds(0.1f);
    ASSERT_TRUE(rendering->isFlashing);
    Revive::Instance()->OnRevive.Raise();
    EXPECT_FALSE(rendering->isRolling);
    EXPECT_FALSE(rendering->isFlashing);
    EXPECT_EQ(rendering->CharacterModel()->currentRender->sharedMaterials().size(), 1u);
    runner->NotifyOnHangtime();
    Seconds(0.35f);
    EXPECT_EQ(Showing(), "hangtime");
}

TEST_F(CharacterRenderingTest, TheSprintFlashPulsesBetweenBlackAndGrey) {
    for (float t : {0.0f, 0.3f, 0.55f, 0.8f, 1.1f, 2.0f, 5.3f}) {
        const float g = CharacterRendering::FlashGrey(t);
        EXPECT_GE(g, 0);
        EXPECT_LE(g, 0.55f + 1e-5f);
    }
    EXPECT_NEAR(CharacterRendering::FlashGrey(0.8f), 0.3f, 1e-5f) << "back down after 0.55";
    rendering->OnSprintStart();
    engine::RenderComponent* body = rendering->CharacterModel()->currentRender;
    ASSERT_EQ(body->sharedMaterials().size(), 2u);
    EXPECT_EQ(body->sharedMaterials()[1], rendering->flashMat);
    Seconds(0.05f);
    const float grey = rendering->flashMat->color().r;
    EXPECT_GT(grey, 0);
    EXPECT_LE(grey, 0.55f);
    rendering->OnSprintEnd();
    EXPECT_EQ(body->sharedMaterials().size(), 1u);
    EXPECT_EQ(rendering->flashMat->color(), engine::Vec4(1, 1, 1, 1));
}

TEST_F(CharacterRenderingTest, TheJetpackKeepsTheJumpsAndGoesBackToTheBoardItInterrupted) {
    Helmet::Instance()->isActive = true;
    engine::GameObject& board = scene.CreateObject("Board");
    board.AddComponent<engine::Animation>();
    Helmet::Instance()->OnSwitchToHelmet.Raise(&board, {Helmet::HelmAbility::Glider});
    const auto boardJumps = rendering->animations.JUMP;
    Flypack::OnStart.Raise(false);
    EXPECT_EQ(rendering->animations.RUN, std::vector<std::string>{"jet_run"});
    EXPECT_EQ(rendering->animations.JUMP, boardJumps) << "the jetpack rebinds only its own lists";
    EXPECT_TRUE(rendering->CharacterModel()->meshFlypack->gameObject().activeSelf());
    Flypack::OnStop.Raise();
    EXPECT_FALSE(rendering->CharacterModel()->meshFlypack->gameObject().activeSelf());
    EXPECT_EQ(rendering->animations.RUN, std::vector<std::string>{"h_run"});
    EXPECT_EQ(rendering->currentHelmet, &board);
    EXPECT_EQ(rendering->currentHelmAbilities, std::vector<Helmet::HelmAbility>{Helmet::HelmAbility::Glider});

    // Leaving the run in flight puts the jetpack away and the runner back on its running clips.
    Helmet::Instance()->isActive = false;
    Flypack::OnStart.Raise(true);
    game->IsInGame.SetValue(true);
    game->IsInGame.SetValue(false);
    EXPECT_FALSE(rendering->CharacterModel()->meshFlypack->gameObject().activeSelf());
    EXPECT_EQ(rendering->animations.RUN, std::vector<std::string>{"run"});
}

// The climb into the cart is timed to end as the cart arrives: slower the farther it is, and the wait
// handed to the cart is the climb's length at that speed.
TEST_F(CharacterRenderingTest, TheCartClimbIsTimedByTheDistanceLeft) {
    Tramcar::active = true;
    auto cartAt = [&](float ahead) -> engine::GameObject& {
        engine::GameObject& cart = scene.CreateObject("Cart");
        cart.AddComponent<engine::Animation>();
        CharacterClips::FillTramcar(cart.AddComponent<TramcarRendering>());
        cart.transform().SetPosition(runner->transform().position() + engine::Vec3(0, 0, ahead));
        return cart;
    };
    const float climb = CharacterClips::Get("car_getOn")->length();
    for (float d : {20.0f, 60.0f, 120.0f}) {
        const float wait = rendering->OnEnterTramcar(&cartAt(d));
        const float speed = game->NormalizedGameSpeed() / (d - 3.8f) * 66;
        EXPECT_NEAR(clips->GetState("car_getOn")->speed, speed, 1e-3f) << d;
        EXPECT_NEAR(wait, climb / speed, 1e-3f) << d;
        EXPECT_TRUE(game->isInMine);
    }
    EXPECT_EQ(rendering->OnEnterTramcar(&cartAt(3.0f)), 0) << "a cart already in reach takes the runner at once";
    runner->IsJumping = true;
    EXPECT_LT(rendering->OnEnterTramcar(&cartAt(60)), 0) << "boarding in the air: no wait";
}

TEST_F(CharacterRenderingTest, TheBlobShadowShowsWhileTheRunnerIsGrounded) {
    engine::RenderComponent* shadow = rendering->CharacterModel()->meshBlobShadow;
    runner->IsGrounded.SetValue(true);
    EXPECT_TRUE(shadow->enabled());
    runner->IsGrounded.SetValue(false);
    EXPECT_FALSE(shadow->enabled());
}

}  // namespace
}  // namespace game::testing
